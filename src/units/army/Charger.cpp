/*
 * Adds a leap to the Soldier's fighting. TryStrike picks the leap or a plain swing by distance and
 * cooldown, and OnUpdate runs the cooldown down. During the leap the state is SPECIAL, and
 * UpdateUnitBehaviour just closes in on the target instead of running the Soldier's behaviour.
 */
#include "units/army/Charger.h"

namespace game {
namespace {

constexpr float kDefendLead = 2.3f;
constexpr float kChargeRange = 1;
constexpr float kChargeCooldown = 10;

}  // namespace

Charger::Charger() : Soldier(kDefendLead) {}

void Charger::Configure(const Config& fields) {
    Soldier::Configure(fields);
    fields.Read("_chargeAttackAction", _chargeAttackAction);
}

void Charger::Spawn(const SpawnArgs& args) {
    chargeCooldownCount = 0;
    Soldier::Spawn(args);
}

void Charger::OnUpdate() {
    Soldier::OnUpdate();
    if (chargeCooldownCount > 0) chargeCooldownCount -= DeltaTime();
}

void Charger::UpdateUnitBehaviour() {
    PreventDead();
    if (IsStunned()) return;
    if (live) {
        MultiplyAttackSpeed();
        UpdateAnimSpeed();
    }

    if (state != UnitState::SPECIAL) return Soldier::UpdateUnitBehaviour();
    if (target && RangeToTarget(*target) > attackRange) MoveToward(target->x, target->z, false);
}

bool Charger::TryStrike() {
    // The target is used unchecked, so the caller must have one. At distance 0.8 he leaps if the
    // cooldown is spent; with 4 seconds left he swings, provided attackRange is above 0.8.
    const float distance = RangeToTarget(*target);
    if (distance < kChargeRange && chargeCooldownCount <= 0) {
        state = UnitState::SPECIAL;
        PlayChargeAnimation();
        chargeCooldownCount = kChargeCooldown;
    } else if (distance < attackRange) {
        state = UnitState::ATTACK;
        PlayActionAnimation();
    }
    return state == UnitState::ATTACK;
}

void Charger::PlayChargeAnimation() {
    PlaySpecial(GetRandomAction(_chargeAttackAction));
}

bool Charger::IsBlowHeard() {
    return World::Current().cosmetic.Int(0, 10) >= 7;
}

}  // namespace game
