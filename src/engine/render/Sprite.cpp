/*
 * Finds sprites by name and tells which parts of a picture are solid. Lookup fills one map by
 * name, and MaskOf fills another by id from a small copy, from which SolidShare, SolidArea and
 * IsSolidAt all answer. As masks go by id, other bytes registered under an old name get a mask of
 * their own.
 */
#include "engine/render/Sprite.h"

#include <fmt/core.h>

#include "engine/render/Svg.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kSolidCopySide = 64;  // pixels along the longer side of the copy that SolidShare looks at
// The cast cuts 127.5 down to 127, so a pixel with an alpha of 127 already counts as solid.
constexpr auto kSolidAlpha = static_cast<std::uint32_t>(kSolidOpacity * 255);

Bitmap SmallCopy(const Sprite& sprite) {
    if (!sprite.bytes.empty()) return Bitmap::Decode(sprite.bytes).value_or(Bitmap{});
    // A sprite of 1000 by 4 pixels scales by 0.064 to 64 by 0.256, which would round to no rows at
    // all, hence the minimum of one pixel each way.
    const Vec2 size =
        glm::max(glm::round(sprite.size * (kSolidCopySide / std::max(sprite.size.x, sprite.size.y))), Vec2{1});
    return RasteriseSvg(sprite, static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace

const Sprite* Sprites::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    const Sprite* sprite = Lookup(name);
    if (!sprite) World::Current().resources.ReportMissing("sprite", name);
    return sprite;
}

bool Sprites::Exists(std::string_view name) {
    return Lookup(name) != nullptr;
}

const Sprite* Sprites::Register(const std::string& name, std::string bytes) {
    const auto picture = Bitmap::Decode(bytes);
    if (!picture) return nullptr;
    const Vec2 size{picture->width, picture->height};
    const std::size_t id = std::hash<std::string>{}(bytes);
    // The entry is refilled where it stands, so pointers handed out earlier for this name now lead
    // to the new picture.
    return &known_[name].emplace(
        Sprite{.name = name, .size = size, .pivot = size / 2.0f, .bytes = std::move(bytes), .id = id});
}

Rect Sprites::SolidShare(const Sprite& sprite) {
    return MaskOf(sprite).share;
}

Rect Sprites::SolidArea(const Sprite& sprite) {
    const Rect share = SolidShare(sprite);
    const Rect area = sprite.Area();
    return share.IsEmpty() ? Rect{} : Rect{area.min + share.min * sprite.size, area.min + share.max * sprite.size};
}

bool Sprites::IsSolidAt(const Sprite& sprite, Vec2 point) {
    const SolidMask& mask = MaskOf(sprite);
    const Vec2 share = (point - sprite.Area().min) / sprite.size;
    // Floored before the cast, which alone would turn -0.3 into column 0 and count a point just
    // outside as inside.
    const int x = static_cast<int>(std::floor(share.x * static_cast<float>(mask.width)));
    const int y = static_cast<int>(std::floor((1 - share.y) * static_cast<float>(mask.height)));
    return x >= 0 && y >= 0 && x < mask.width && y < mask.height &&
           mask.solid[static_cast<std::size_t>(y * mask.width + x)];
}

// Shares run from the bottom, rows from the top.
const Sprites::SolidMask& Sprites::MaskOf(const Sprite& sprite) {
    if (const auto known = solidMasks_.find(sprite.id); known != solidMasks_.end()) return known->second;
    const Bitmap copy = SmallCopy(sprite);
    SolidMask mask{.width = copy.width, .height = copy.height};
    int left = copy.width, right = -1, top = copy.height, bottom = -1;
    for (int y = 0; y < copy.height; ++y) {
        for (int x = 0; x < copy.width; ++x) {
            const bool solid = (copy.At(x, y) >> 24) >= kSolidAlpha;
            mask.solid.push_back(solid);
            if (!solid) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // With no solid pixel `right` is still -1 and the share stays empty. Otherwise rows are turned
    // over: in a copy 16 high with solid rows 4 to 11, the share runs from 4/16 to 12/16 of the
    // height.
    if (right >= 0) {
        const Vec2 size{copy.width, copy.height};
        mask.share = {Vec2{left, copy.height - 1 - bottom} / size, Vec2{right + 1, copy.height - top} / size};
    }
    return solidMasks_.emplace(sprite.id, std::move(mask)).first->second;
}

const Sprite* Sprites::Lookup(std::string_view name) {
    auto entry = known_.find(name);
    if (entry == known_.end()) {
        std::optional<Sprite> sprite;
        if (const auto file = World::Current().resources.Find(fmt::format("Art/{}.svg", name))) {
            sprite = ReadSvgSprite(*file);
            sprite->name = name;
        }
        // A name without a file is kept as an empty entry, so it is not searched for again. A
        // broken file throws before this, so it is read anew at the next call.
        entry = known_.emplace(name, std::move(sprite)).first;
    }
    return entry->second ? &*entry->second : nullptr;
}

const Sprite* FindSprite(std::string_view name) {
    return The<Sprites>().Find(name);
}

}  // namespace engine
