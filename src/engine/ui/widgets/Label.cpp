/*
 * Shows plain, rich or translated text, shrunk and wrapped to its room. Spans turns the text and
 * font size into spans, and FitInto lays them out at falling scales until they fit, keeping the
 * results in fitted_. Measuring and drawing use those same results, so whatever changes the text
 * or its size must clear fitted_. DrawLines and TextArea both take their positions from LineAreas,
 * which keeps them in agreement.
 */
#include "engine/ui/widgets/Label.h"

#include <limits>

#include "engine/render/Font.h"
#include "engine/scene/World.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Attributes.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/layout/Theme.h"

namespace engine {
namespace {

constexpr float kBoundless = std::numeric_limits<float>::max();
constexpr float kSlack = 0.5f;  // so that text fits the room that was measured for it
constexpr float kShrinkStep = 0.95f;
constexpr std::size_t kKeptLayouts = 6;

// The room between the lines is not needed above the first and below the last.
bool Fits(const TextLayout& layout, Vec2 room) {
    // One line of size 20 is 24 high in the layout, yet fits a room of 20.
    const float leading = layout.lines.empty() ? 0 : layout.lines.front().fontSize * (TextLayout::kLineHeight - 1);
    return layout.size.x <= room.x + kSlack && layout.size.y - leading <= room.y + kSlack;
}

void DrawWord(Brush& brush, const Font& font, const TextSpan& word, Vec2 pen, Color color, float outline) {
    char32_t previous = 0;
    for (const char32_t glyph : DecodeUtf8(word.text)) {
        // The pen moves before each glyph but the first, since kerning depends on the pair.
        if (previous) pen.x += (font.Advance(previous) + font.Kerning(previous, glyph)) * word.size;
        brush.painter.DrawGlyph(font, glyph, word.size, brush.place, pen, brush.Tint(color), outline * word.size);
        previous = glyph;
    }
}

}  // namespace

void Label::SetText(std::string text) {
    // Without this the next change of language would put the translation back.
    key_.clear();
    Show(std::move(text), alwaysPlain_);
}

void Label::SetPlainText(std::string text) {
    key_.clear();
    Show(std::move(text), true);
}

void Label::SetKey(std::string key) {
    Ui& ui = The<Ui>();
    key_ = std::move(key);
    Show(ui.translate && !key_.empty() ? ui.translate(key_) : key_, alwaysPlain_);
    // Translates again when the language changes; the check covers a key that SetText has cleared
    // since.
    ui.languageChanged.Subscribe(*this, [this] {
        if (!key_.empty()) SetKey(key_);
    });
}

void Label::SetFontSize(float size) {
    fontSize_ = size;
    fitted_.clear();
}

void Label::Show(std::string text, bool plain) {
    // Setting the same text again keeps the layouts. plain is compared too, as it decides whether
    // tags are read.
    if (text == text_ && plain == plain_) return;
    text_ = std::move(text);
    plain_ = plain;
    fitted_.clear();
}

std::string Label::TextWithoutTags() const {
    return plain_ ? text_ : StripTags(text_);
}

bool Label::IsClipped() const {
    return FitIntoBox().clipped;
}

std::u32string Label::MissingGlyphs() const {
    const Font& font = Font::Named(font_);
    std::u32string missing;
    for (const TextSpan& span : Spans()) {
        for (const char32_t glyph : DecodeUtf8(span.text)) {
            const bool blank = glyph == U' ' || glyph == U'\n' || glyph == U'\t';
            if (!blank && !font.Has(glyph) && missing.find(glyph) == std::u32string::npos) missing += glyph;
        }
    }
    return missing;
}

// Not while the layout is read: the translator may have objects of its own to create.
void Label::OnCreate() {
    if (!key_.empty()) SetKey(key_);
}

void Label::Read(Attributes& attributes) {
    Widget::Read(attributes);
    attributes.Read("text", text_);
    attributes.Read("key", key_);
    attributes.Read("font", font_);
    attributes.Read("fontSize", fontSize_);
    attributes.Read("minFontSize", minFontSize_);
    attributes.Read("color", color);
    attributes.Read("outline", outline);
    attributes.Read("outlineColor", outlineColor);
    attributes.Read("shadow", shadow);
    attributes.Read("wrap", wraps_);
    attributes.Read("plain", alwaysPlain_);
    attributes.Read("sprites", spriteSet_);
    plain_ = alwaysPlain_;
    if (fontSize_ <= 0 || minFontSize_ <= 0) attributes.Fail("a font size must be above 0");
    // Spans dereferences the set without a check, so an unknown one is reported here.
    if (!The<Layouts>().GetTheme().FindSprites(spriteSet_)) attributes.Fail("the theme has no such set of sprites");
}

std::vector<TextSpan> Label::Spans() const {
    if (plain_) return {{text_, "", fontSize_, {}}};
    return ParseRichText(text_, fontSize_, *The<Layouts>().GetTheme().FindSprites(spriteSet_));
}

const Label::Fitted& Label::FitInto(Vec2 room) const {
    if (const auto known = std::ranges::find(fitted_, room, &Fitted::room); known != fitted_.end()) return *known;
    // Drops all the layouts at once, so a returned reference must not be kept across a call for
    // another room or a change of text or font size.
    if (fitted_.size() == kKeptLayouts) fitted_.clear();

    const std::vector<TextSpan> spans = Spans();
    const float smallest = spans.empty() ? fontSize_ : std::ranges::min(spans, {}, &TextSpan::size).size;
    // The smallest span sets the limit: with spans of 40 and 20 and a minimum of 12, the scale
    // goes no lower than 0.6. A minimum above the smallest span rules out shrinking.
    const float leastScale = std::min(1.0f, minFontSize_ / smallest);
    // Scales run 1, 0.95, 0.9025 and so on; std::max yields leastScale itself in the end, so the
    // exact comparison below holds and the loop stops.
    for (float scale = 1;; scale = std::max(scale * kShrinkStep, leastScale)) {
        TextLayout layout = TextLayout::Of(spans, font_, scale, wraps_ ? room.x + kSlack : kBoundless);
        const bool fits = Fits(layout, room);
        if (fits || scale == leastScale) return fitted_.emplace_back(room, std::move(layout), !fits);
    }
}

Vec2 Label::ContentSize(std::optional<float> atWidth) const {
    // Height is unbounded here, so only a lack of width can shrink the text.
    return FitInto({atWidth.value_or(kBoundless), kBoundless}).layout.size;
}

void Label::Draw(Brush& brush) {
    const Fitted& fitted = FitIntoBox();
    if (fitted.clipped) brush.painter.PushClip(brush.place, Box());
    // Shadow, outline and text are painted in this order so that each covers the one before. The
    // shadow is the outline pass set lower, hence none without an outline.
    if (outline > 0 && shadow > 0) DrawLines(brush, fitted, true, shadow);
    if (outline > 0) DrawLines(brush, fitted, true, 0);
    DrawLines(brush, fitted, false, 0);
    if (fitted.clipped) brush.painter.PopClip();
}

Rect Label::TextArea() const {
    const Fitted& fitted = FitIntoBox();
    std::optional<Rect> area;
    for (const Rect& line : LineAreas(fitted)) {
        area = area ? area->Union(line) : line;
    }
    return area && fitted.clipped ? area->Intersection(Box()) : area.value_or(Rect{});
}

// Each line from its left end to its right, as high as its largest piece asks.
std::vector<Rect> Label::LineAreas(const Fitted& fitted) const {
    const TextLayout& layout = fitted.layout;
    const Rect area = padding.Shrink(Box());
    const float spare = area.Size().y - layout.size.y;
    // y runs upwards and align.y is 1 at the top: 40 to spare at 0.5 starts the text 20 down.
    // Clipped text of several lines that is too high starts at the top, so that its beginning
    // stays in view.
    float top = area.max.y - (spare < 0 && layout.lines.size() > 1 && fitted.clipped ? 0 : spare * (1 - align.y));
    std::vector<Rect> lines;
    for (const TextLayout::Line& line : layout.lines) {
        const float lineHeight = line.fontSize * TextLayout::kLineHeight;
        const float left = area.min.x + std::max(area.Size().x - line.width, 0.0f) * align.x;
        lines.push_back({{left, top - lineHeight}, {left + line.width, top}});
        top -= lineHeight;
    }
    return lines;
}

void Label::DrawLines(Brush& brush, const Fitted& fitted, bool outlines, float drop) const {
    const Font& font = Font::Named(font_);
    const std::vector<Rect> areas = LineAreas(fitted);
    for (std::size_t index = 0; index < areas.size(); ++index) {
        const TextLayout::Line& line = fitted.layout.lines[index];
        const Rect& area = areas[index];
        if (!brush.painter.Sees(brush.place, area)) continue;
        const float middle = area.Centre().y;
        // Centres the capitals of the line's largest size, and smaller pieces share that baseline.
        // At size 40 a cap height of 0.7 would put it 14 below the middle; drop lowers it further.
        const float baseline = middle - line.fontSize * (font.CapHeight() / 2 + drop);
        const float left = area.min.x;
        for (const auto& [span, x, width] : line.pieces) {
            if (span.sprite.empty()) {
                // Alpha comes from the label's own colour, so outlines and coloured spans fade
                // with it.
                const Color ink = outlines ? outlineColor : span.color.value_or(color);
                DrawWord(brush, font, span, {left + x, baseline}, ink.WithAlpha(color.a), outlines ? outline : 0);
            } else if (const Sprite* sprite = outlines ? nullptr : FindSprite(span.sprite)) {
                // Pictures are left out of the outline passes and do not take the label's colour.
                const Rect square = Rect::Around({left + x + width / 2, middle}, Vec2{width});
                brush.painter.DrawStretched(*sprite, brush.place, square, brush.Tint({}));
            }
        }
    }
}

}  // namespace engine
