#include "battle_ui/hud/ClearPlace.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kSizeStep = 0.05f;  // the share of its size that a panel gives up at each try

Rect Shifted(const Rect& area, Vec2 shift) {
    return {area.min + shift, area.max + shift};
}

Rect Scaled(const Rect& area, Vec2 origin, float scale) {
    return {origin + (area.min - origin) * scale, origin + (area.max - origin) * scale};
}

// The shift along x that leaves `area` clear of all that is taken and inside the screen, the one nearest to `now`.
// The place where it stands is allowed beyond the screen's edges when `homeMayOverhang`: a layout may put it there.
// Only the places that just touch a taken rectangle's either side can be nearest.
std::optional<float> SlideAlong(const Rect& area, const ClearRoom& room, float now, bool homeMayOverhang) {
    const auto isClear = [&](float shift) {
        const Rect moved = Shifted(area, {shift, 0});
        const bool onScreen =
            (shift == 0 && homeMayOverhang) || (moved.min.x >= room.screen.min.x && moved.max.x <= room.screen.max.x);
        return onScreen && std::ranges::none_of(room.taken, [&](const Rect& taken) { return taken.Overlaps(moved); });
    };
    if (isClear(0)) return 0.0f;
    std::optional<float> nearest;
    for (const Rect& taken : room.taken) {
        for (const float shift : {taken.min.x - area.max.x, taken.max.x - area.min.x}) {
            if (isClear(shift) && (!nearest || std::abs(shift - now) < std::abs(*nearest - now))) nearest = shift;
        }
    }
    return nearest;
}

// The lowest row above its home, resting on something taken and below the screen's top, where `area` finds room.
std::optional<Vec2> Raise(const Rect& area, const ClearRoom& room, float now) {
    std::vector<float> rests;
    for (const Rect& taken : room.taken) {
        if (taken.max.y > area.min.y) rests.push_back(taken.max.y - area.min.y);
    }
    std::ranges::sort(rests);
    for (const float lift : rests) {
        const Rect raised = Shifted(area, {0, lift});
        if (raised.max.y > room.screen.max.y) break;
        if (const std::optional<float> slide = SlideAlong(raised, room, now, false)) return Vec2{*slide, lift};
    }
    return std::nullopt;
}

}  // namespace

std::optional<ClearPlace> FindClearPlace(const Rect& home, Vec2 origin, const ClearRoom& room, Vec2 now) {
    const int sizes = 1 + static_cast<int>(std::floor((1 - room.smallest) / kSizeStep + 1e-3f));
    for (int size = 0; size < sizes; ++size) {
        const float scale = 1 - kSizeStep * static_cast<float>(size);
        const Rect area = Scaled(home, origin, scale);
        if (const std::optional<float> slide = SlideAlong(area, room, now.x, size == 0)) {
            return ClearPlace{{*slide, 0}, scale};
        }
        if (const std::optional<Vec2> lift = Raise(area, room, now.x)) return ClearPlace{*lift, scale};
    }
    return std::nullopt;
}

}  // namespace game
