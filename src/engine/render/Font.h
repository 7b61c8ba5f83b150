#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

struct Bitmap;

// A typeface. Its metrics need no window, and are shares of the font size: multiply them by it.
class Font {
public:
    // "Quicksand-Bold" is that file of Fonts/. It is read once in a process; an absent one is a ResourceError.
    static const Font& Named(std::string_view name);

    explicit Font(const std::string& file);
    ~Font();

    float Ascent() const;     // from the baseline up to the top of a line
    float Descent() const;    // from the baseline down to the bottom of a line; positive
    float CapHeight() const;  // centre this, rather than the line, to make a label look centred
    bool Has(char32_t glyph) const;
    float Advance(char32_t glyph) const;
    float Kerning(char32_t left, char32_t right) const;

    // Of one line of UTF-8, kerned.
    float Width(std::string_view text) const;

    // A white glyph, fattened by `outline` pixels. The bitmap's origin is the pen's place on the baseline.
    Bitmap Rasterise(char32_t glyph, int pixels, int outline) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

// How a line of text looks.
struct TextStyle {
    const Font* font = nullptr;
    float size = 32;
    Color color;
    float outline = 0;  // its thickness, in the same unit as the size
    Color outlineColor{0, 0, 0, 1};
};

// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view glyphs);

}  // namespace engine
