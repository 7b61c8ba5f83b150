/*
 * Evaluates curves, lays partial placements over a base and finds clips by name. Curve::At picks
 * the two keys around a time and lets Shaped bend the way between them.
 */
#include "engine/anim/Rig.h"

#include <algorithm>

namespace engine {
namespace {

float Shaped(Curve::Shape shape, float t) {
    switch (shape) {
        case Curve::Shape::Smooth: return t * t * (3 - 2 * t);
        case Curve::Shape::In: return t * t;
        case Curve::Shape::Out: return t * (2 - t);
        case Curve::Shape::Step: return 0;
        case Curve::Shape::Linear: break;
    }
    return t;
}

}  // namespace

Placement PlacementFields::Over(const Placement& base) const {
    return {{x.value_or(base.position.x), y.value_or(base.position.y)},
            rotation.value_or(base.rotation),
            {scaleX.value_or(base.scale.x), scaleY.value_or(base.scale.y)}};
}

Curve::Value Curve::At(float time, const Value& otherwise) const {
    if (keys.empty()) return otherwise;
    // The keys must be sorted by time. `next` lies strictly later than `key`, so the division
    // below is never by zero, and of two keys at one time the later in the list wins. Smooth keys
    // of 0 at 0 s and 10 at 2 s give 1.5625 at 0.5 s.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& key = *std::prev(next);
    if (next == keys.end()) return key.value;

    const float share = Shaped(key.shape, (time - key.time) / (next->time - key.time));
    Value value = key.value;
    for (std::size_t i = 0; i < value.size(); ++i) value[i] += (next->value[i] - value[i]) * share;
    return value;
}

const Clip* Rig::FindClip(std::string_view clip) const {
    const auto found = clips.find(clip);
    return found == clips.end() ? nullptr : &found->second;
}

}  // namespace engine
