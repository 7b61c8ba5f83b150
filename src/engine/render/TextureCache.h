#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Font.h"
#include "engine/render/PictureShelf.h"
#include "engine/render/Sprite.h"

namespace engine {

// Rasterises sprites and glyphs when they are first drawn, at about the size at which they are drawn, and lets go of
// them when they have been out of use for a while. A region that it gives is good until it is next asked for one.
class TextureCache {
public:
    // Big pictures are kept in `shelf` between runs, when it is given.
    explicit TextureCache(Device& device, std::filesystem::path shelf = {})
        : device_(device), atlas_(device), shelf_(std::move(shelf)) {}

    void BeginFrame();

    // For drawing at `scale` screen pixels to a sprite pixel. Sizes go in steps, of which `restScale` is one.
    const Region& ForSprite(const Sprite& sprite, float scale, float restScale);

    // Both lengths are screen pixels. The region's scale is its font size; a blank glyph's has no texture.
    const Region& ForGlyph(const Font& font, char32_t glyph, float size, float outline);

    const Region& White();

private:
    using GlyphKey = std::tuple<char32_t, int, int, const Font*>;

    Region Rasterise(const Sprite& sprite, float scale);
    Region Store(const Bitmap& bitmap);
    const Region& Use(Region& region) const;
    void DropIdleTextures();
    void RepackIfStale();
    float AtlasPagesUsedSince(long frame) const;

    Device& device_;
    Atlas atlas_;
    PictureShelf shelf_;
    std::unordered_map<std::size_t, std::vector<Region>> sprites_;  // smallest first
    std::map<GlyphKey, Region> glyphs_;
    std::optional<Region> white_;
    long frame_ = 0;
};

}  // namespace engine
