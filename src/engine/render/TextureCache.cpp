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

// The filter reaches one texel further than the pixels that it is drawn from, so each bound of the ink moves out by
// one, and a run of opaque rows gives up its ends unless they are the picture's.
void FindInk(const Bitmap& bitmap, Region& region) {
    const Vec2 size{bitmap.width, bitmap.height};
    const auto rowShare = [&](int row) { return 1 - static_cast<float>(row) / size.y; };
    glm::ivec2 first{bitmap.width, bitmap.height};
    glm::ivec2 last{-1, -1};
    int runStart = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const auto row = std::span(bitmap.pixels).subspan(static_cast<std::size_t>(y) * bitmap.width, bitmap.width);
        const auto inked = [](std::uint32_t pixel) { return pixel != 0; };
        if (const auto left = std::ranges::find_if(row, inked); left != row.end()) {
            const auto right = std::ranges::find_if(row | std::views::reverse, inked);
            first = glm::min(first, glm::ivec2{left - row.begin(), y});
            last = glm::max(last, glm::ivec2{row.rend() - right - 1, y});
        }
        if (std::ranges::any_of(row, [](std::uint32_t pixel) { return pixel >> 24 != 255; })) runStart = y + 1;

        const Vec2 run{rowShare(y + 1 == bitmap.height ? y + 1 : y), rowShare(runStart == 0 ? 0 : runStart + 1)};
        if (run.y - run.x > region.opaqueRows.y - region.opaqueRows.x) region.opaqueRows = run;
    }
    if (last.x < 0) {
        region.ink = {};
        return;
    }
    const Vec2 low = Vec2{first.x - 1, bitmap.height - last.y - 2} / size;
    const Vec2 high = Vec2{last.x + 2, bitmap.height - first.y + 1} / size;
    region.ink = {glm::clamp(low, 0.0f, 1.0f), glm::clamp(high, 0.0f, 1.0f)};
}

float Area(const Region& region) {
    return region.pixels.x * region.pixels.y;
}

}  // namespace

void TextureCache::BeginFrame() {
    DropIdleTextures();
    RepackIfStale();
    ++frame_;
}

const Region& TextureCache::ForSprite(const Sprite& sprite, float scale, float restScale) {
    const float side = std::max(sprite.size.x, sprite.size.y);
    const float largest = std::min(kLargestSide / side, restScale * kLargestStep);
    const float wanted = std::min(std::max(scale, std::min(kSmallestSide / side, restScale)), largest);

    std::vector<Region>& sizes = sprites_[sprite.id];
    const auto best = std::ranges::find_if(sizes, [&](const Region& region) {
        return region.scale * (region.scale * kMostEnlarging >= restScale ? kMostEnlarging : kUnseenEnlarging) >=
               wanted;
    });
    if (best != sizes.end() && best->scale <= wanted * kMostShrinking) return Use(*best);

    const float stepped = std::min(StepUp(wanted, restScale), largest);
    if (const auto same = std::ranges::find(sizes, stepped, &Region::scale); same != sizes.end()) return Use(*same);
    Region made = Rasterise(sprite, stepped);
    made.scale = stepped;
    return Use(*sizes.insert(best, std::move(made)));
}

const Region& TextureCache::ForGlyph(const Font& font, char32_t glyph, float size, float outline) {
    const float wanted = std::max(size, std::min(size * kSmallGlyphSurplus, kSmallGlyph));
    const float pixels = std::round(StepUp(std::clamp(wanted, kSmallestGlyph, kLargestGlyph), kSmallestGlyph));
    const int fattening = outline > 0 ? std::max(1, RoundToInt(outline * pixels / size)) : 0;

    const auto [entry, isNew] = glyphs_.try_emplace({glyph, static_cast<int>(pixels), fattening, &font});
    if (isNew) {
        const Bitmap ink = font.Rasterise(glyph, static_cast<int>(pixels), fattening);
        if (!ink.IsEmpty()) entry->second = atlas_.Add(ink.Padded());
        entry->second.scale = pixels;
    }
    return Use(entry->second);
}

const Region& TextureCache::White() {
    if (!white_) white_ = atlas_.Add(Bitmap(1, 1, 0xFFFFFFFF));
    return *white_;
}

Region TextureCache::Rasterise(const Sprite& sprite, float scale) {
    const glm::ivec2 size = glm::max(glm::round(sprite.size * scale), 1.0f);
    if (!sprite.bytes.empty()) {
        Bitmap picture = Bitmap::Decode(sprite.bytes).value();
        while (picture.width >= 2 * size.x) picture = picture.Halved();
        return Store(picture);
    }
    if (const auto kept = shelf_.Find(sprite, size.x, size.y)) return Store(*kept);
    Bitmap picture = RasteriseSvg(sprite, size.x, size.y);
    Region region = Store(picture);
    shelf_.Keep(sprite, std::move(picture));
    return region;
}

Region TextureCache::Store(const Bitmap& bitmap) {
    const bool isSmall =
        bitmap.width * bitmap.height <= kLargestAtlasArea && std::max(bitmap.width, bitmap.height) <= kLargestAtlasSide;
    Region region;
    if (isSmall) {
        region = atlas_.Add(bitmap);
    } else {
        region = {.texture = device_.MakeTexture(bitmap.width, bitmap.height),
                  .uv = {{0, 1}, {1, 0}},
                  .pixels = {bitmap.width, bitmap.height},
                  .ownsTexture = true};
        device_.Upload(region.texture, 0, 0, bitmap);
    }
    FindInk(bitmap, region);
    return region;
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
