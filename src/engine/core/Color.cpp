/*
 * Reads colours from hexadecimal text and blends them channel by channel.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size())) return {};

    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so the whole text must have been
    // used up.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return {};
    // Appends full opacity, so both forms share one layout: "#FF8000" becomes FF8000FF.
    if (!hasAlpha) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// The amount is not clamped: below 0 or above 1 it goes past the two colours.
Color Mix(const Color& from, const Color& to, float amount) {
    return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount), std::lerp(from.b, to.b, amount),
            std::lerp(from.a, to.a, amount)};
}

}  // namespace engine
