#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

// A picture in memory: rows from the top, each pixel 0xAARRGGBB with the colour already multiplied by the alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    Vec2 origin{0};  // for a glyph, the pen's place from the top left

    Bitmap() = default;
    Bitmap(int columns, int rows, std::uint32_t pixel = 0);

    // Takes over and frees `surface`, whose alpha is not multiplied in. A null one gives an empty bitmap.
    static Bitmap Adopt(SDL_Surface* surface);

    // Nothing unless the bytes are a PNG or JPEG picture of a sane size.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    bool IsEmpty() const { return pixels.empty(); }
    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color ColorAt(int x, int y) const;

    // With a rim one pixel wide: a copy of the edge, or a clear one.
    Bitmap Extruded() const;
    Bitmap Padded() const;
    Bitmap Halved() const;

    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
