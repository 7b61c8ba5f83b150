/*
 * Plays a swing's streak one order in front of the unit and 1.2 times as fast, then clears the
 * skeleton.
 */
#include "battle_ui/effects/WeaponTrail.h"

#include "engine/anim/Skeleton.h"

namespace game {
namespace {

constexpr float kFasterThanTheSwing = 1.2f;

}  // namespace

void WeaponTrail::Active(int i, int order, float animationSpeed) {
    if (trails.empty()) return;
    auto& skeleton = GetNode().Get<Skeleton>();
    skeleton.sortingOrder = order + 1;
    skeleton.rate = animationSpeed * kFasterThanTheSwing;
    // With three trails, 2 plays the third, while 3 or -1 plays the first.
    skeleton.PlayOnce(trails[i >= 0 && i < std::ssize(trails) ? i : 0], [&skeleton] { skeleton.Clear(); });
}

}  // namespace game
