/*
 * Flies a shot to a point fixed when it is aimed and strikes on arrival, with no collision test.
 * Aim must come before Fly.
 */
#include "units/bosses/StatueShot.h"

#include "units/base/UnitBase.h"

namespace game {
namespace {

constexpr Vec2 kChest{0, 3.6f};
constexpr float kLifeSeconds = 2.5f;

}  // namespace

void StatueShot::OnCreate() {
    display = &GetNode().Child("display");
    hit = &GetNode().Child("hit");
}

void StatueShot::OnEnable() {
    // A reused shot still shows its last strike, so both children are reset.
    display->SetActive(true);
    hit->SetActive(false);
}

void StatueShot::Aim(UnitBase& shooter, UnitBase& statue, float blow) {
    owner = shooter;
    target = statue;
    damage = blow;
    aimPoint_ = statue.GetNode().WorldPosition() + kChest;
}

void StatueShot::Fly(float seconds) {
    Tween(*this, seconds).MoveTo(GetNode(), aimPoint_).Eased(Ease::Linear).Then([this] { OnHit(); });
    // This counts from launch: a flight of 0.5 seconds leaves 2 for the strike to show.
    Despawn(GetNode(), kLifeSeconds);
}

void StatueShot::OnHit() {
    display->SetActive(false);
    hit->SetActive(true);
    if (target && owner) target->Hit(damage, *owner, true, true, true);
}

}  // namespace game
