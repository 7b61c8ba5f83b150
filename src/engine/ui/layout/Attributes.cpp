/*
 * Turns the text of an element's attributes into typed values. Reading an attribute removes it
 * from a private copy, so whatever remains at the end was not understood by anyone and
 * RefuseUnread can report it. The Parse overloads answer false for text that does not fit, which
 * Read turns into an error with the element's place.
 */
#include "engine/ui/layout/Attributes.h"

#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/layout/Theme.h"

namespace engine {
namespace {

// Points are fractions of an area with y upwards, so the top is 1.
constexpr std::pair<std::string_view, Vec2> kAnchors[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

template <class T>
bool Assign(const std::optional<T>& value, T& out) {
    if (value) out = *value;
    return value.has_value();
}

// Empty when one of the words is no number.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : Words(text)) {
        // The value is read straight into the new last entry; one bad word discards the numbers
        // before it too.
        if (!Assign(ParseFloat(word), numbers.emplace_back())) return {};
    }
    return numbers;
}

}  // namespace

std::optional<std::string> Attributes::Take(std::string_view name) {
    const auto found = unread_.find(name);
    if (found == unread_.end()) return {};
    return std::move(unread_.extract(found).mapped());
}

// With another value the attribute stays unread, so a later Read can still take it.
bool Attributes::TakeIf(std::string_view name, std::string_view value) {
    const auto found = unread_.find(name);
    return found != unread_.end() && found->second == value && Take(name);
}

bool Attributes::ReadSprite(std::string_view name, std::string& sprite) {
    if (!Read(name, sprite)) return false;
    if (!sprite.empty() && !The<Sprites>().Exists(sprite)) {
        // The exchange hands the missing name to the report and empties the field at once. The
        // answer is still true, because the attribute was given.
        World::Current().resources.ReportMissing(Place() + ": sprite", std::exchange(sprite, {}));
    }
    return true;
}

void Attributes::RefuseUnread() const {
    if (!unread_.empty()) Fail(fmt::format("<{}> has no attribute \"{}\"", element_.tag, unread_.begin()->first));
}

bool Attributes::Parse(const std::string& text, std::string& out) {
    out = text;
    return true;
}

bool Attributes::Parse(const std::string& text, bool& out) {
    out = text == "true";
    return out || text == "false";
}

bool Attributes::Parse(const std::string& text, int& out) {
    return Assign(ParseInt(text), out);
}

bool Attributes::Parse(const std::string& text, float& out) {
    return Assign(ParseFloat(text), out);
}

bool Attributes::Parse(const std::string& text, Vec2& out) {
    for (const auto& [name, point] : kAnchors) {
        // Names are tried before numbers.
        if (name == text) return Assign(std::optional(point), out);
    }
    const std::vector<float> numbers = Numbers(text);
    if (numbers.empty() || numbers.size() > 2) return false;
    // A single number is both front and back: "5" gives (5, 5) and "5 8" gives (5, 8).
    out = {numbers.front(), numbers.back()};
    return true;
}

bool Attributes::Parse(const std::string& text, Edges& out) {
    const std::vector<float> n = Numbers(text);
    if (n.size() == 4) {
        // The order is left, top, right, bottom: "1 2 3 4" gives low (1, 4) and high (3, 2). Two
        // numbers are horizontal and vertical.
        out = {{n[0], n[3]}, {n[2], n[1]}};
    } else if (n.size() == 1 || n.size() == 2) {
        out.low = out.high = {n.front(), n.back()};
    } else {
        return false;
    }
    return true;
}

bool Attributes::Parse(const std::string& text, Length& out) {
    // Text other than the two words counts as pixels and must then parse as a number.
    out = text == "fill" ? Length::Kind::Fill : text == "fit" ? Length::Kind::Fit : Length::Kind::Pixels;
    return out.kind != Length::Kind::Pixels || Parse(text, out.pixels);
}

bool Attributes::Parse(const std::string& text, Color& out) {
    // FindColor accepts a theme name or a colour written out.
    return Assign(The<Layouts>().GetTheme().FindColor(text), out);
}

}  // namespace engine
