/*
 * Measures and rasterises glyphs through SDL_ttf, and converts text between UTF-8 and code points.
 * A font is looked up by name, opened on first request and then kept for the rest of the process.
 * It holds two handles to its file: one stays at the measuring size and answers every metric, the
 * other is resized and outlined anew by each rasterisation. Advances and kernings are stored as
 * they are first asked for, so even const methods change the shared `Face`.
 */
#include "engine/render/Font.h"

#include <bit>
#include <map>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Owned.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Typeface = Owned<TTF_Font, TTF_CloseFont>;

// The library measures in whole pixels, so metrics are taken at a size where that is exact enough.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kReplacement = 0xFFFD;

// 700 measured pixels become 0.7, which is 22.4 at a font size of 32.
float Share(int measured) {
    return static_cast<float>(measured) / kMeasuringSize;
}

Typeface Open(const std::string& file) {
    if (!TTF_WasInit()) TTF_Init();
    Typeface face(TTF_OpenFont(file.c_str(), kMeasuringSize));
    if (!face) throw ResourceError(file, TTF_GetError());
    // Hinting would bend outlines towards the pixel grid of one size, and the measured shares
    // would then not hold at others.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

// The bytes in a sequence that starts with `lead`; 0 if none does.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong ASCII, and
    // anything above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return 0;
    // The leading one bits give the length: 0xE2 is 1110 0010, so 3 bytes.
    return static_cast<std::size_t>(std::countl_one(lead));
}

// Without the clear rows and columns around the ink.
Bitmap Trimmed(const Bitmap& bitmap) {
    // `low` starts past the far corner and `high` at zero, so the first inked pixel sets both.
    // `high` is exclusive.
    glm::ivec2 low{bitmap.width, bitmap.height};
    glm::ivec2 high{0};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y) == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    // Still zero only when no pixel has ink.
    if (high.x == 0) return {};

    Bitmap ink(high.x - low.x, high.y - low.y);
    // The pen must keep its place relative to the ink: an origin of (2, 30) with 3 columns and 10
    // rows cut off becomes (-1, 20).
    ink.origin = bitmap.origin - Vec2{low};
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) ink.At(x, y) = bitmap.At(low.x + x, low.y + y);
    }
    return ink;
}

}  // namespace

struct Font::Face {
    Typeface measuring;
    // Apart from `measuring`, because its size and outline change with every glyph drawn.
    Typeface drawing;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;
    // Keyed by the pair, with the left glyph in the upper 32 bits, so that AV and VA differ.
    std::unordered_map<std::uint64_t, float> kernings;
};

const Font& Font::Named(std::string_view name) {
    static std::map<std::string, Font, std::less<>> fonts;  // a font never changes, so worlds can share it
    if (const auto known = fonts.find(name); known != fonts.end()) return known->second;
    for (const char* extension : {"ttf", "otf"}) {
        if (const auto file = World::Current().resources.Find(fmt::format("Fonts/{}.{}", name, extension))) {
            // Nodes of a std::map do not move, so references handed out earlier survive the fonts
            // added later.
            return fonts.try_emplace(std::string(name), file->string()).first->second;
        }
    }
    throw ResourceError(fmt::format("Fonts/{}", name), "there is no such font");
}

Font::Font(const std::string& file) : face_(std::make_unique<Face>(Face{Open(file), Open(file)})) {
    int top = 0;
    TTF_GlyphMetrics32(face_->measuring.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
    face_->capHeight = Share(top);
}

Font::~Font() = default;

float Font::Ascent() const {
    return Share(TTF_FontAscent(face_->measuring.get()));
}

float Font::Descent() const {
    // The library counts the descent as negative below the baseline: -250 becomes 0.25.
    return -Share(TTF_FontDescent(face_->measuring.get()));
}

float Font::CapHeight() const {
    return face_->capHeight;
}

bool Font::Has(char32_t glyph) const {
    return TTF_GlyphIsProvided32(face_->measuring.get(), glyph) != 0;
}

float Font::Advance(char32_t glyph) const {
    const auto [entry, isNew] = face_->advances.try_emplace(glyph);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face_->measuring.get(), glyph, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = Share(advance);
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    // Zero stands for no neighbour, as before the first glyph of a line. The call below takes
    // 16-bit characters, so glyphs beyond them go unkerned.
    if (left == 0 || right == 0 || left > 0xFFFF || right > 0xFFFF) return 0;
    const auto [entry, isNew] = face_->kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // The library kerns a whole text, but will not say by how much. The blanks keep overhangs out of its width.
        constexpr Uint16 kBlank = 0xA0;
        const std::array<Uint16, 5> text{kBlank, static_cast<Uint16>(left), static_cast<Uint16>(right), kBlank, 0};
        int width = 0;
        TTF_SizeUNICODE(face_->measuring.get(), text.data(), &width, nullptr);
        // What remains after the plain advances is the kerning. With blanks of 0.25, advances of
        // 0.7 and 0.68 and a width of 1.8, it is -0.08.
        entry->second = Share(width) - 2 * Advance(kBlank) - Advance(left) - Advance(right);
    }
    return entry->second;
}

float Font::Width(std::string_view text) const {
    float width = 0;
    char32_t previous = 0;
    for (const char32_t glyph : DecodeUtf8(text)) {
        width += Kerning(std::exchange(previous, glyph), glyph) + Advance(glyph);
    }
    return width;
}

Bitmap Font::Rasterise(char32_t glyph, int pixels, int outline) const {
    TTF_Font* face = face_->drawing.get();
    // The last call may have left its outline on the handle, and the metrics and the body must be
    // those of the plain glyph.
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, pixels);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, glyph, &left, nullptr, nullptr, &top, nullptr);
    // Ink left of the pen or above the ascent enlarges the picture, which moves the pen inside it:
    // a `left` of -3 puts it at x = 3.
    const Vec2 origin{std::max(0, -left), std::max(TTF_FontAscent(face), top)};

    const auto render = [&] { return Bitmap::Adopt(TTF_RenderGlyph32_Blended(face, glyph, {255, 255, 255, 255})); };
    Bitmap body = render();
    body.origin = origin;
    if (outline == 0) return Trimmed(body);

    // An outline is only a stroke along the edge, so the body is needed to fill it.
    TTF_SetFontOutline(face, outline);
    Bitmap fat = render();
    // The stroke adds `outline` pixels on the left and at the top too, so the pen lies that much
    // deeper.
    fat.origin = origin + static_cast<float>(outline);
    for (int y = 0; y < std::min(body.height, fat.height - outline); ++y) {
        for (int x = 0; x < std::min(body.width, fat.width - outline); ++x) {
            std::uint32_t& pixel = fat.At(x + outline, y + outline);
            // Both pictures are white, so the greater value is the more opaque one, and the soft
            // inner edge of the stroke gets filled.
            pixel = std::max(pixel, body.At(x, y));
        }
    }
    return Trimmed(fat);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string glyphs;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const std::size_t length = SequenceLength(lead);
        // The mask drops the length bits: for 3 bytes 0x7F >> 3 is 0x0F, so 0xE2 leaves 2.
        char32_t glyph = length > 1 ? lead & (0x7FU >> length) : lead;
        std::size_t taken = 1;
        for (; taken < std::min(length, text.size()) && (text[taken] & 0xC0) == 0x80; ++taken) {
            glyph = glyph << 6 | (text[taken] & 0x3F);
        }
        // A stray or cut-off sequence gives one replacement for the bytes taken, and decoding
        // resumes at the byte that broke it: E2 82 41 becomes U+FFFD and A.
        glyphs += taken == length && glyph <= 0x10FFFF ? glyph : kReplacement;
        text.remove_prefix(taken);
    }
    return glyphs;
}

std::string EncodeUtf8(std::u32string_view glyphs) {
    std::string text;
    for (const char32_t glyph : glyphs) {
        const auto byte = [&](char32_t bits) { text += static_cast<char>(bits); };
        if (glyph < 0x80) {
            byte(glyph);
        } else if (glyph < 0x800) {
            // U+00E9 becomes C3 A9: its upper bits, 3, go into the lead and its lower six, 0x29,
            // into the second byte.
            byte(0xC0 | glyph >> 6);
            byte(0x80 | (glyph & 0x3F));
        } else if (glyph < 0x10000) {
            byte(0xE0 | glyph >> 12);
            byte(0x80 | (glyph >> 6 & 0x3F));
            byte(0x80 | (glyph & 0x3F));
        } else {
            byte(0xF0 | glyph >> 18);
            byte(0x80 | (glyph >> 12 & 0x3F));
            byte(0x80 | (glyph >> 6 & 0x3F));
            byte(0x80 | (glyph & 0x3F));
        }
    }
    return text;
}

}  // namespace engine
