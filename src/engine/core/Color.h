#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Red, green, blue and opacity, each from 0 to 1. The default is opaque white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

Color Mix(const Color& from, const Color& to, float amount);

}  // namespace engine
