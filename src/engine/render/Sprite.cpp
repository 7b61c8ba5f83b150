#include "engine/render/Sprite.h"

#include <fmt/core.h>

#include "engine/render/Svg.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kSolidCopySide = 64;          // pixels along the longer side of the copy that SolidShare looks at
constexpr std::uint32_t kSolidAlpha = 128;  // of 255: half opaque hides what is under it

Bitmap SmallCopy(const Sprite& sprite) {
    if (!sprite.bytes.empty()) return Bitmap::Decode(sprite.bytes).value_or(Bitmap{});
    const Vec2 size =
        glm::max(glm::round(sprite.size * (kSolidCopySide / std::max(sprite.size.x, sprite.size.y))), Vec2{1});
    return RasteriseSvg(sprite, static_cast<int>(size.x), static_cast<int>(size.y));
}

// Rows run from the top, shares from the bottom.
Rect SolidPart(const Bitmap& picture) {
    int left = picture.width, right = -1, top = picture.height, bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if ((picture.At(x, y) >> 24) < kSolidAlpha) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    const Vec2 size{picture.width, picture.height};
    return {Vec2{left, picture.height - 1 - bottom} / size, Vec2{right + 1, picture.height - top} / size};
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
    return &known_[name].emplace(
        Sprite{.name = name, .size = size, .pivot = size / 2.0f, .bytes = std::move(bytes), .id = id});
}

Rect Sprites::SolidShare(const Sprite& sprite) {
    auto known = solidShares_.find(sprite.id);
    if (known == solidShares_.end()) known = solidShares_.emplace(sprite.id, SolidPart(SmallCopy(sprite))).first;
    return known->second;
}

const Sprite* Sprites::Lookup(std::string_view name) {
    auto entry = known_.find(name);
    if (entry == known_.end()) {
        std::optional<Sprite> sprite;
        if (const auto file = World::Current().resources.Find(fmt::format("Art/{}.svg", name))) {
            sprite = ReadSvgSprite(*file);
            sprite->name = name;
        }
        entry = known_.emplace(name, std::move(sprite)).first;
    }
    return entry->second ? &*entry->second : nullptr;
}

const Sprite* FindSprite(std::string_view name) {
    return The<Sprites>().Find(name);
}

}  // namespace engine
