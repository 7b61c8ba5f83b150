#include "engine/render/Sprite.h"

#include <fmt/core.h>

#include "engine/render/Svg.h"
#include "engine/scene/World.h"

namespace engine {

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
