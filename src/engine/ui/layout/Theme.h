#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/layout/Element.h"

namespace engine {

// What layouts share: named colours, the pictures of inline sprites, styles and pieces.
class Theme {
public:
    explicit Theme(const Element& root);

    // By name or as "#RRGGBB".
    std::optional<Color> FindColor(std::string_view name) const;

    // The pictures that <sprite=n> stands for in a label with `sprites="set"`; null for an unknown set.
    const std::vector<std::string>* FindSprites(std::string_view set) const;

    // The root of a layout file with its styles, pieces, repeats and includes worked out, so only widgets are left.
    Element Expand(std::string_view layout) const;

    struct Definitions {
        std::map<std::string, Element, std::less<>> styles;
        std::map<std::string, Element, std::less<>> pieces;

        // False when the element defines neither a style nor a piece.
        bool Add(const Element& element);
    };

private:
    void AddSprite(const Element& element);

    Definitions definitions_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::vector<std::string>, std::less<>> sprites_;
};

}  // namespace engine
