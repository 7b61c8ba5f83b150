/*
 * Loads pictures into premultiplied pixels, and pads, shrinks and saves them. Decode checks the
 * size that the header claims before SDL_image sees the bytes, and Adopt then brings the surface
 * into one pixel format and multiplies the alpha in. The methods that change a picture's size
 * return a new bitmap and leave the old one as it was.
 */
#include "engine/render/Bitmap.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/render/Owned.h"

namespace engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr std::uint32_t kLargestSide = 4096;
// Picks two channels with eight clear bits above each, so that Halved can add up four pixels in
// one integer: the largest sum, 4 * 255 = 1020, takes ten bits and cannot spill into the other
// channel.
constexpr std::uint32_t kEvenChannels = 0x00FF00FF;

std::uint32_t Premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255) return pixel;
    // The 127 makes the division round to the nearest: a channel of 201 at an alpha of 128 gives
    // 25855 / 255 = 101, where plain division would give 100.
    const auto channel = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Clamps the start because substr throws when it lies beyond the end. Bytes that are cut off are
// left out of the number, and with none at all it is 0.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
        number = number << 8 | static_cast<unsigned char>(byte);
    }
    return number;
}

// The longer side that a PNG or JPEG header claims, so that a small file cannot ask for gigabytes. 0 for anything else.
std::uint32_t ClaimedSide(std::string_view bytes) {
    // The header chunk comes first in a PNG, which puts the width at byte 16 and the height at
    // byte 20.
    if (bytes.starts_with("\x89PNG")) return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    if (!bytes.starts_with("\xFF\xD8")) return 0;
    // Hops from segment to segment. The length counts its own two bytes but not the marker's: a
    // segment at 2 with a length of 16 leads to 20. Each hop is at least 2 long, so the loop ends
    // on broken data too.
    for (std::size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        const bool startsFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
        // After the marker, the length and one byte of precision come the height and then the
        // width.
        if (startsFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
    return 0;
}

}  // namespace

Bitmap::Bitmap(int columns, int rows, std::uint32_t pixel)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, pixel) {}

Bitmap Bitmap::Adopt(SDL_Surface* surface) {
    Surface source(surface);
    // The copy is made before `reset` lets go of the original, so `surface` is still alive while
    // it is converted.
    if (source) source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!source || source->w == 0) return {};

    Bitmap bitmap(source->w, source->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // The pitch is in bytes and may include padding, so rows are not simply `width` pixels
        // apart.
        const auto* row = static_cast<const std::uint32_t*>(source->pixels) + std::ptrdiff_t{y} * source->pitch / 4;
        std::transform(row, row + bitmap.width, &bitmap.At(0, y), Premultiplied);
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const std::uint32_t side = ClaimedSide(bytes);
    if (side == 0 || side > kLargestSide) return {};
    // A failed load hands Adopt a null, which comes back as an empty bitmap. SDL_TRUE has the
    // reader closed either way.
    Bitmap bitmap = Adopt(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    return bitmap.IsEmpty() ? std::nullopt : std::optional(std::move(bitmap));
}

Color Bitmap::ColorAt(int x, int y) const {
    const auto channel = [pixel = At(x, y)](int shift) { return static_cast<float>(pixel >> shift & 255) / 255; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

Bitmap Bitmap::Padded() const {
    Bitmap larger(width + 2, height + 2);
    // The picture moves by one pixel within the larger one, and the pen's place has to move with
    // it.
    larger.origin = origin + 1.0f;
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + std::ptrdiff_t{y} * width, width, &larger.At(1, y + 1));
    return larger;
}

Bitmap Bitmap::Extruded() const {
    Bitmap larger = Padded();
    for (int y = 1; y <= height; ++y) {
        larger.At(0, y) = larger.At(1, y);
        larger.At(width + 1, y) = larger.At(width, y);
    }
    // Whole rows are copied after the sides are filled, so that the corners get their colour too.
    std::copy_n(&larger.At(0, 1), larger.width, &larger.At(0, 0));
    std::copy_n(&larger.At(0, height), larger.width, &larger.At(0, height + 1));
    return larger;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // The last column of an odd width is paired with itself: a width of 5 halves to 3, and
            // x = 2 reads column 4 twice. Rows work alike.
            const int right = std::min(2 * x + 1, width - 1);
            const int below = std::min(2 * y + 1, height - 1);
            std::uint32_t even = 0;
            std::uint32_t odd = 0;
            for (const std::uint32_t pixel : {At(2 * x, 2 * y), At(right, 2 * y), At(2 * x, below), At(right, below)}) {
                even += pixel & kEvenChannels;
                odd += pixel >> 8 & kEvenChannels;
            }
            // The shift divides each sum by four, and the mask drops the bits that slide down from
            // the channel above.
            half.At(x, y) = (even >> 2 & kEvenChannels) | (odd >> 2 & kEvenChannels) << 8;
        }
    }
    return half;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // SDL wants a pointer it could write through, but the surface only borrows the pixels and
    // saving just reads them.
    auto* readOnly = const_cast<std::uint32_t*>(pixels.data());
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(readOnly, width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace engine
