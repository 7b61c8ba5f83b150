#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/Element.h"

namespace engine {

// Hands out an element's attributes as values, and notices those that nobody asked for.
class Attributes {
public:
    explicit Attributes(const Element& element) : element_(element), unread_(element.attributes) {}

    // Leaves `field` alone, and answers false, when the attribute is absent.
    template <class T>
    bool Read(std::string_view name, T& field) {
        const std::optional<std::string> text = Take(name);
        if (text && !Parse(*text, field)) Fail(fmt::format("{}=\"{}\" makes no sense", name, *text));
        return text.has_value();
    }

    // A sprite that does not exist is reported with the element's place, and read as none.
    bool ReadSprite(std::string_view name, std::string& sprite);

    // Takes the attribute only if it has this value.
    bool TakeIf(std::string_view name, std::string_view value);

    void RefuseUnread() const;
    const std::string& Place() const { return element_.place; }
    [[noreturn]] void Fail(std::string_view problem) const { element_.Fail(problem); }

private:
    std::optional<std::string> Take(std::string_view name);

    static bool Parse(const std::string& text, std::string& out);
    static bool Parse(const std::string& text, bool& out);
    static bool Parse(const std::string& text, int& out);
    static bool Parse(const std::string& text, float& out);
    static bool Parse(const std::string& text, Vec2& out);  // one number, two, or the name of an anchor
    static bool Parse(const std::string& text, Edges& out);
    static bool Parse(const std::string& text, Length& out);
    static bool Parse(const std::string& text, Color& out);

    template <Enum E>
    static bool Parse(const std::string& text, E& out) {
        for (E value : EnumValues<E>()) {
            if (ToLower(EnumName(value)) != text) continue;
            out = value;
            return true;
        }
        return false;
    }

    const Element& element_;
    AttributeMap unread_;
};

}  // namespace engine
