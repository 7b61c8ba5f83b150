#pragma once

#include <functional>
#include <future>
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
// Small pictures share atlas pages. One that comes after its page has been drawn from in the frame has a texture of
// its own until the next frame begins: writing to the page would make the driver finish the frame's drawing first.
class TextureCache {
public:
    // Big pictures are kept in `shelf` between runs, when it is given. A cache that `drawsAhead` draws the pictures
    // that IsReady is asked about on other threads; one that does not has every picture ready when it is drawn.
    explicit TextureCache(Device& device, std::filesystem::path shelf = {}, bool drawsAhead = false)
        : device_(device), atlas_(device), shelf_(std::move(shelf)), drawsAhead_(drawsAhead) {}

    void BeginFrame();

    // For drawing at `scale` screen pixels to a sprite pixel. Sizes go in steps, of which `restScale` is one.
    const Region& ForSprite(const Sprite& sprite, float scale, float restScale);

    // Whether ForSprite has the picture at hand, so that drawing it costs no wait. If not, the picture is drawn on
    // another thread, and it is at hand once a later call says so.
    bool IsReady(const Sprite& sprite, float scale, float restScale);

    // Both lengths are screen pixels. The region's scale is its font size; a blank glyph's has no texture.
    const Region& ForGlyph(const Font& font, char32_t glyph, float size, float outline);

    const Region& White();

private:
    using GlyphKey = std::tuple<char32_t, int, int, const Font*>;

    // A small picture on a texture of its own, and where its region is to be found once it can go on a page.
    struct Arrival {
        Bitmap bitmap;
        std::function<Region*()> region;
    };

    // A picture drawn on another thread, and whether it came from the shelf.
    struct Drawn {
        Bitmap picture;
        bool wasKept = false;
    };

    // The region that will do for drawing at `scale`, if there is one, and the scale of the one that would be made.
    std::pair<Region*, float> Choose(const Sprite& sprite, float scale, float restScale);
    Region& Insert(std::size_t id, float scale, Region region);
    std::function<Region*()> RegionOf(std::size_t id, float scale);
    Region Rasterise(const Sprite& sprite, float scale);
    Region Store(const Bitmap& bitmap, std::function<Region*()> region);
    Region Pack(const Bitmap& bitmap, std::function<Region*()> region);
    Region OwnTexture(const Bitmap& bitmap);
    void PackArrivals();
    const Region& Use(Region& region) const;
    void DropIdleTextures();
    void RepackIfStale();
    float AtlasPagesUsedSince(long frame) const;

    Device& device_;
    Atlas atlas_;
    PictureShelf shelf_;
    bool drawsAhead_;
    std::unordered_map<std::size_t, std::vector<Region>> sprites_;  // smallest first
    std::map<GlyphKey, Region> glyphs_;
    std::optional<Region> white_;
    std::vector<Arrival> arrivals_;
    std::map<std::pair<std::size_t, float>, std::future<Drawn>> drawing_;  // waited for before the shelf goes
    long frame_ = 0;
};

}  // namespace engine
