/*
 * Carries a thrower's blow to its target. Spawn stores the thrower and the damage, places the
 * projectile and hands the flight to Projectile::Launch; OnImpact then shows the effect, plays the
 * sound and deals the hit. Unit4Projectile2 adds poison on top.
 */
#include "units/creatures/ThrownProjectiles.h"

#include "foundation/sound/SoundManager.h"
#include "units/base/UnitBase.h"
#include "units/status/Statuses.h"
#include "units/status/UnitStatus.h"

namespace game {
namespace {

constexpr float kStartAhead = 0.5f;
constexpr float kFlightHeight = 0.8f;

}  // namespace

void Unit4Projectile1::Configure(const Config& fields) {
    Projectile::Configure(fields);
    fields.ReadOptional("speed", speed);
    fields.ReadOptional("despawnDelay", deathDelay_);
    fields.Read("impactFx", impactFx);
    fields.Read("impact", impact);
}

void Unit4Projectile1::Spawn(UnitBase& thrower, UnitBase& target, float blow, float px, float py, float pz,
                             float localScaleX) {
    owner = thrower;
    damage = blow;
    // From x 4, a thrower that looks left starts it at 3.5.
    SetPosition(px + (localScaleX > 0 ? -kStartAhead : kStartAhead), py + kFlightHeight, pz);
    Launch(&target, target.GroundPoint(), speed);
}

bool Unit4Projectile1::CanFollow(const UnitBase& target) const {
    return target.live;
}

void Unit4Projectile1::OnImpact(UnitBase& target) {
    engine::Spawn(impactFx, GetNode().WorldPosition());
    SoundManager::Instance().AssignSO(GetNode(), impact);
    if (UnitBase* thrower = owner.InAnyLife()) target.Hit(damage, *thrower, false, true, true);
}

void Unit4Projectile2::OnImpact(UnitBase& target) {
    Unit4Projectile1::OnImpact(target);
    // The hit above may have killed the target. Passing false leaves poison that is already there
    // to run out in its own time.
    if (target.live && target.unitStatus) target.unitStatus->Set(std::make_shared<POISON>(target), false);
}

}  // namespace game
