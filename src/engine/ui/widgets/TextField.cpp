/*
 * Edits one line of UTF-8 text by whole characters. Type and Backspace work out the new text, pass
 * it through SetText, which keeps the two children in step, and then raise `changed`. The focus is
 * a single pointer in Ui, so focusing one field takes it from another.
 */
#include "engine/ui/widgets/TextField.h"

#include <cctype>

#include "engine/scene/World.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Attributes.h"
#include "engine/ui/widgets/Label.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr Vec2 kCaretSize{3, 40};

// In UTF-8 the bytes after a character's first have the top bits 10. "é" is C3 A9, and only A9
// matches.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::SetText(std::string text) {
    text_ = std::move(text);
    GetNode().Child<Label>("text").SetPlainText(text_);
    GetNode().Child("hint").SetActive(text_.empty());
}

void TextField::Focus() {
    The<Ui>().focus = this;
}

void TextField::Type(std::string_view typed) {
    std::string text = text_;
    auto length = std::ranges::count_if(text, std::not_fn(ContinuesCharacter));
    for (const char byte : typed) {
        const auto code = static_cast<unsigned char>(byte);
        if (std::iscntrl(code) || (digitsOnly_ && !std::isdigit(code))) continue;
        // Only a character's first byte counts, and the limit is tested before it is added, so no
        // character is cut in half. With a limit of 24 the 25th ends the loop and the rest of the
        // input is dropped.
        if (!ContinuesCharacter(byte) && ++length > maxLength_) break;
        text += byte;
    }
    SetText(std::move(text));
    changed.Raise();
}

void TextField::Backspace() {
    DropLastCharacter(text_);
    SetText(text_);
    changed.Raise();
}

void TextField::OnRelease(bool inside) {
    if (inside) Focus();
}

void TextField::Read(Attributes& attributes) {
    Control::Read(attributes);
    attributes.Read("maxLength", maxLength_);
    attributes.Read("digits", digitsOnly_);
}

void TextField::DrawOverChildren(Brush& brush) {
    // Lit for the first half of each second: at 3.2 it shows, at 3.7 it does not.
    const bool lit = std::fmod(World::Current().time.real, kBlinkSeconds) < kBlinkSeconds / 2;
    if (The<Ui>().focus != this || !lit) return;
    const Label& label = GetNode().Child<Label>("text");
    // The brush works in this field's space, so the label's box is brought there through the
    // label's local transform.
    const Rect area = label.GetNode().LocalTransform().Bounds(label.Box());
    const float end = area.min.x + label.ContentSize(area.Size().x).x + kCaretSize.x;
    brush.painter.Fill(brush.place, Rect::Around({end, area.Centre().y}, kCaretSize), brush.Tint(label.color));
}

}  // namespace engine
