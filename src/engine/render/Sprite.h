#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// On the battlefield, this many pixels of a sprite or rig make one world unit.
constexpr float kPixelsPerUnit = 100;

// What is drawn at least this opaque hides what lies under it.
constexpr float kSolidOpacity = 0.5f;

// The edges of a sprite that keep their size when it is stretched as a panel.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Border&) const = default;
};

// What is known of a picture without drawing it. Lengths are canvas pixels.
struct Sprite {
    std::string name;
    Vec2 size{0};
    Vec2 pivot{0};  // from the bottom left corner
    Border border;

    std::filesystem::path file;  // the SVG, or
    std::string bytes;           // the PNG or JPEG that arrived at run time
    std::size_t id = 0;          // the same picture has the same id in every world

    // The picture at its natural size with its pivot on the origin; y points up.
    Rect Area() const { return {-pivot, size - pivot}; }
    bool HasBorder() const { return border != Border{}; }
};

// A world's sprites by name: "icons/gold" is Art/icons/gold.svg. Pointers to them last as long as the world.
class Sprites {
public:
    // Null for an empty name, and for an unknown one, which is reported as missing.
    const Sprite* Find(std::string_view name);
    bool Exists(std::string_view name);

    // Makes a PNG or JPEG the sprite `name`, in place of any earlier one. Null if the bytes are no such picture.
    const Sprite* Register(const std::string& name, std::string bytes);

    // The part of the picture that holds all of its pixels solid enough to hide what lies under them, as shares of
    // its size from its bottom left corner, and in its Area(); empty when it has none. Whether it is solid at a
    // point of its Area(). They are worked out once, on a small copy.
    Rect SolidShare(const Sprite& sprite);
    Rect SolidArea(const Sprite& sprite);
    bool IsSolidAt(const Sprite& sprite, Vec2 point);

private:
    // Which pixels of the small copy are solid, rows from the top, and the share around them.
    struct SolidMask {
        int width = 0;
        int height = 0;
        std::vector<bool> solid;
        Rect share;
    };

    const Sprite* Lookup(std::string_view name);
    const SolidMask& MaskOf(const Sprite& sprite);

    std::map<std::string, std::optional<Sprite>, std::less<>> known_;
    std::map<std::size_t, SolidMask> solidMasks_;  // by the sprites' ids
};

// Sprites::Find in the current world.
const Sprite* FindSprite(std::string_view name);

}  // namespace engine
