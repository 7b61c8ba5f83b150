#include "engine/render/TextureCache.h"

#include <algorithm>
#include <ranges>

#include "engine/render/Svg.h"

namespace engine {
namespace {

// A picture that is already there is used within these limits, so that zooming and bouncing make no new ones.
constexpr float kMostShrinking = 2;
constexpr float kMostEnlarging = 1.15f;
constexpr float kUnseenEnlarging = 1.02f;

constexpr float kSmallestSide = 24;
constexpr float kLargestSide = 4096;
constexpr float kLargestStep = 5.6f;  // times the rest scale; only blank quads and soft glows are drawn larger
constexpr int kLargestAtlasArea = 400 * 400;
constexpr int kLargestAtlasSide = 768;

// Small glyphs are drawn from larger pictures, which keeps their spacing even without making them soft.
constexpr float kSmallGlyph = 40;
constexpr float kSmallGlyphSurplus = 1.4f;
constexpr float kSmallestGlyph = 20;
constexpr float kLargestGlyph = 320;

constexpr long kIdleFrames = 120;
constexpr float kOwnTexturesBudget = 6e6f;  // pixels
constexpr int kAtlasPagesBudget = 2;
constexpr float kPackingEfficiency = 0.6f;

// The first of ..., base / √2, base, base × √2, ... that is not noticeably less than `wanted`.
float StepUp(float wanted, float base) {
    return base * std::exp2(std::ceil(2 * std::log2(wanted / kUnseenEnlarging / base)) / 2);
}

// A big picture is drawn in columns this wide: narrower ones follow its outline more closely, with more triangles.
constexpr int kColumnPixels = 64;

bool IsInked(std::uint32_t pixel) {
    return pixel != 0;
}

bool IsOpaque(std::uint32_t pixel) {
    return pixel >> 24 == 255;
}

// The pixels of row `y` from column `from` up to `to`.
std::span<const std::uint32_t> Row(const Bitmap& bitmap, int y, int from, int to) {
    return std::span(bitmap.pixels).subspan(static_cast<std::size_t>(y) * bitmap.width + from, to - from);
}

// The part of the picture between columns `from` and `to`, whose ink and opaque rows are found among the pixels from
// `from - reach` to `to + reach`. The filter reaches one texel further than the pixels that it is drawn from, so the
// ink grows by one row each way, and a run of opaque rows gives up its ends unless they are the picture's.
Region::Part FindRows(const Bitmap& bitmap, int from, int to, int reach) {
    const int low = std::max(from - reach, 0);
    const int high = std::min(to + reach, bitmap.width);
    const auto share = [&](int row) { return 1 - static_cast<float>(row) / static_cast<float>(bitmap.height); };
    Region::Part part{.ink = {{static_cast<float>(from) / static_cast<float>(bitmap.width), 0},
                              {static_cast<float>(to) / static_cast<float>(bitmap.width), 0}}};
    int firstInk = -1;
    int lastInk = -1;
    int runStart = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const auto row = Row(bitmap, y, low, high);
        if (std::ranges::any_of(row, IsInked)) {
            if (firstInk < 0) firstInk = y;
            lastInk = y;
        }
        if (!std::ranges::all_of(row, IsOpaque)) runStart = y + 1;

        const Vec2 run{share(y + 1 == bitmap.height ? y + 1 : y), share(runStart == 0 ? 0 : runStart + 1)};
        if (run.y - run.x > part.opaqueRows.y - part.opaqueRows.x) part.opaqueRows = run;
    }
    if (firstInk < 0) return {.ink = {}};
    part.ink.min.y = std::max(share(lastInk + 2), 0.0f);
    part.ink.max.y = std::min(share(firstInk - 1), 1.0f);
    return part;
}

// The shares of the width between the first and the last column with ink, grown by one each way.
Vec2 FindInkColumns(const Bitmap& bitmap) {
    int first = bitmap.width;
    int last = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        const auto row = Row(bitmap, y, 0, bitmap.width);
        const auto left = std::ranges::find_if(row, IsInked);
        if (left == row.end()) continue;
        const auto pastRight = std::ranges::find_if(row | std::views::reverse, IsInked).base();
        first = std::min(first, static_cast<int>(left - row.begin()));
        last = std::max(last, static_cast<int>(pastRight - row.begin()) - 1);
    }
    return glm::clamp(Vec2{first - 1, last + 2} / static_cast<float>(bitmap.width), 0.0f, 1.0f);
}

void FindInk(const Bitmap& bitmap, Region& region) {
    region.whole = FindRows(bitmap, 0, bitmap.width, 0);
    if (region.whole.ink.IsEmpty()) return;
    const Vec2 columns = FindInkColumns(bitmap);
    region.whole.ink.min.x = columns.x;
    region.whole.ink.max.x = columns.y;
    if (!region.ownsTexture) return;
    for (int left = 0; left < bitmap.width; left += kColumnPixels) {
        region.columns.push_back(FindRows(bitmap, left, std::min(left + kColumnPixels, bitmap.width), 1));
    }
}

float Area(const Region& region) {
    return region.pixels.x * region.pixels.y;
}

}  // namespace

void TextureCache::BeginFrame() {
    PackArrivals();
    DropIdleTextures();
    RepackIfStale();
    ++frame_;
}

const Region& TextureCache::ForSprite(const Sprite& sprite, float scale, float restScale) {
    const auto [found, stepped] = Choose(sprite, scale, restScale);
    if (found) return Use(*found);
    return Use(Insert(sprite.id, stepped, Rasterise(sprite, stepped)));
}

bool TextureCache::IsReady(const Sprite& sprite, float scale, float restScale) {
    if (!drawsAhead_ || sprite.file.empty()) return true;
    const auto [found, stepped] = Choose(sprite, scale, restScale);
    if (found) {
        Use(*found);  // a picture that is asked for is not let go
        return true;
    }

    const auto [job, isNew] = drawing_.try_emplace({sprite.id, stepped});
    if (isNew) {
        const glm::ivec2 size = glm::max(glm::round(sprite.size * stepped), 1.0f);
        job->second = std::async(std::launch::async, [this, sprite, size] {
            if (auto kept = shelf_.Find(sprite, size.x, size.y)) return Drawn{std::move(*kept), true};
            return Drawn{RasteriseSvg(sprite, size.x, size.y), false};
        });
        return false;
    }
    if (job->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Drawn drawn = job->second.get();
    drawing_.erase(job);
    if (!RegionOf(sprite.id, stepped)()) Insert(sprite.id, stepped, Store(drawn.picture, RegionOf(sprite.id, stepped)));
    if (!drawn.wasKept) shelf_.Keep(sprite, std::move(drawn.picture));
    return true;
}

std::pair<Region*, float> TextureCache::Choose(const Sprite& sprite, float scale, float restScale) {
    const float side = std::max(sprite.size.x, sprite.size.y);
    const float largest = std::min(kLargestSide / side, restScale * kLargestStep);
    const float wanted = std::min(std::max(scale, std::min(kSmallestSide / side, restScale)), largest);

    std::vector<Region>& sizes = sprites_[sprite.id];
    const auto best = std::ranges::find_if(sizes, [&](const Region& region) {
        return region.scale * (region.scale * kMostEnlarging >= restScale ? kMostEnlarging : kUnseenEnlarging) >=
               wanted;
    });
    if (best != sizes.end() && best->scale <= wanted * kMostShrinking) return {&*best, best->scale};

    const float stepped = std::min(StepUp(wanted, restScale), largest);
    const auto same = std::ranges::find(sizes, stepped, &Region::scale);
    return {same == sizes.end() ? nullptr : &*same, stepped};
}

Region& TextureCache::Insert(std::size_t id, float scale, Region region) {
    std::vector<Region>& sizes = sprites_[id];
    region.scale = scale;
    return *sizes.insert(std::ranges::upper_bound(sizes, scale, {}, &Region::scale), std::move(region));
}

std::function<Region*()> TextureCache::RegionOf(std::size_t id, float scale) {
    return [this, id, scale]() -> Region* {
        std::vector<Region>& sizes = sprites_[id];
        const auto same = std::ranges::find(sizes, scale, &Region::scale);
        return same == sizes.end() ? nullptr : &*same;
    };
}

const Region& TextureCache::ForGlyph(const Font& font, char32_t glyph, float size, float outline) {
    const float wanted = std::max(size, std::min(size * kSmallGlyphSurplus, kSmallGlyph));
    const float pixels = std::round(StepUp(std::clamp(wanted, kSmallestGlyph, kLargestGlyph), kSmallestGlyph));
    const int fattening = outline > 0 ? std::max(1, RoundToInt(outline * pixels / size)) : 0;

    const GlyphKey key{glyph, static_cast<int>(pixels), fattening, &font};
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (isNew) {
        const Bitmap ink = font.Rasterise(glyph, static_cast<int>(pixels), fattening);
        if (!ink.IsEmpty()) {
            entry->second = Pack(ink.Padded(), [this, key]() -> Region* {
                const auto found = glyphs_.find(key);
                return found == glyphs_.end() ? nullptr : &found->second;
            });
        }
        entry->second.scale = pixels;
    }
    return Use(entry->second);
}

const Region& TextureCache::White() {
    if (!white_) white_ = Pack(Bitmap(1, 1, 0xFFFFFFFF), [this] { return white_ ? &*white_ : nullptr; });
    return *white_;
}

Region TextureCache::Rasterise(const Sprite& sprite, float scale) {
    const glm::ivec2 size = glm::max(glm::round(sprite.size * scale), 1.0f);
    const auto found = RegionOf(sprite.id, scale);
    if (!sprite.bytes.empty()) {
        Bitmap picture = Bitmap::Decode(sprite.bytes).value();
        while (picture.width >= 2 * size.x) picture = picture.Halved();
        return Store(picture, found);
    }
    if (const auto kept = shelf_.Find(sprite, size.x, size.y)) return Store(*kept, found);
    Bitmap picture = RasteriseSvg(sprite, size.x, size.y);
    Region region = Store(picture, found);
    shelf_.Keep(sprite, std::move(picture));
    return region;
}

Region TextureCache::Store(const Bitmap& bitmap, std::function<Region*()> region) {
    const bool isSmall =
        bitmap.width * bitmap.height <= kLargestAtlasArea && std::max(bitmap.width, bitmap.height) <= kLargestAtlasSide;
    Region made = isSmall ? Pack(bitmap, std::move(region)) : OwnTexture(bitmap);
    FindInk(bitmap, made);
    if (isSmall) made.columns.clear();  // drawn whole, as on a page, even while it has a texture of its own
    return made;
}

Region TextureCache::Pack(const Bitmap& bitmap, std::function<Region*()> region) {
    SDL_Texture* page = atlas_.OpenPage();
    if (!page || !device_.IsDrawnFrom(page)) return atlas_.Add(bitmap);
    Region own = OwnTexture(bitmap);
    arrivals_.push_back({bitmap, std::move(region)});
    return own;
}

Region TextureCache::OwnTexture(const Bitmap& bitmap) {
    Region region{.texture = device_.MakeTexture(bitmap.width, bitmap.height),
                  .uv = {{0, 1}, {1, 0}},
                  .pixels = {bitmap.width, bitmap.height},
                  .origin = bitmap.origin,
                  .ownsTexture = true};
    device_.Upload(region.texture, 0, 0, bitmap);
    return region;
}

// Before anything of the frame is drawn, the pictures that came too late for their page last frame go on it.
void TextureCache::PackArrivals() {
    for (Arrival& arrival : std::exchange(arrivals_, {})) {
        Region* region = arrival.region();
        if (!region || !region->ownsTexture) continue;
        Region packed = atlas_.Add(arrival.bitmap);
        packed.scale = region->scale;
        packed.usedInFrame = region->usedInFrame;
        packed.whole = region->whole;
        *region = std::move(packed);
    }
}

const Region& TextureCache::Use(Region& region) const {
    region.usedInFrame = frame_;
    return region;
}

void TextureCache::DropIdleTextures() {
    float pixels = 0;
    for (const auto& [id, sizes] : sprites_) {
        for (const Region& region : sizes) pixels += region.ownsTexture ? Area(region) : 0;
    }
    const long oldest = pixels > kOwnTexturesBudget ? frame_ : frame_ - kIdleFrames;
    for (auto& [id, sizes] : sprites_) {
        std::erase_if(sizes, [&](const Region& region) { return region.ownsTexture && region.usedInFrame < oldest; });
    }
}

// Pictures that are drawn together belong on one page. So once a page has overflowed and what is still in use would
// fit on fewer, the atlas starts again and fills with what is asked for from then on.
void TextureCache::RepackIfStale() {
    const int pages = atlas_.PageCount();
    if (pages <= 1) return;
    const long since = pages > kAtlasPagesBudget ? frame_ : frame_ - kIdleFrames;
    if (AtlasPagesUsedSince(since) > static_cast<float>(pages - 1) * kPackingEfficiency) return;

    for (auto& [id, sizes] : sprites_) std::erase_if(sizes, [](const Region& region) { return !region.ownsTexture; });
    glyphs_.clear();
    white_.reset();
    atlas_.Clear();
}

float TextureCache::AtlasPagesUsedSince(long frame) const {
    float pixels = 0;
    const auto count = [&](const Region& region) {
        if (!region.ownsTexture && region.usedInFrame >= frame) pixels += Area(region);
    };
    for (const auto& [id, sizes] : sprites_) std::ranges::for_each(sizes, count);
    for (const auto& [key, region] : glyphs_) count(region);
    return pixels / (Atlas::kPageSide * Atlas::kPageSide);
}

}  // namespace engine
