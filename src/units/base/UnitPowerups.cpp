/*
 * Handles boosters and the blows that fall from the sky. Freezing and chilling are separate flags
 * that meet in SetFrozen, which derives the walking speed from both, while the storm and the
 * divine punishment are routines that wait, show their effect and then strike through Hit or Kill.
 */
#include "battle_ui/effects/EffectManager.h"
#include "battle_ui/effects/StatusOrder.h"
#include "units/base/UnitBase.h"

namespace game {
namespace {

constexpr float kHeldSpeed = 0.25f;  // of its walk and of its clips

}  // namespace

void UnitBase::EnableBoosterVFX(bool isActive, int boosterType) {
    // Switching on is ignored for a dead unit or one that has the effect already. Switching off
    // gets through, as Kill needs.
    if (isActive && (isUsingBooster || !live)) return;
    isUsingBooster = isActive;
    if (isActive) {
        statusLayer = EffectManager::Instance().SpawnBoosterEffect(*this, boosterType);
        statusLayer->Set(rdr, type == UnitType::GIANT ? 3 : 2, true);
    } else if (statusLayer) {
        statusLayer->Despawn();
    }
}

void UnitBase::LockByFreezeBooster() {
    _skeleton->rate = kHeldSpeed;
    SetFrozen(true, chilled_);
}

void UnitBase::UnLockByFreezeBooster() {
    if (!held_) return;
    // A stunned unit keeps its present rate when the freeze ends.
    if (!IsStunned()) _skeleton->rate = 1;
    SetFrozen(false, chilled_);
}

void UnitBase::SetChilled(bool chilled) {
    SetFrozen(held_, chilled);
}

void UnitBase::SetFrozen(bool held, bool chilled) {
    // The normal speed is stored only while neither flag is set, or a slowed speed would be taken
    // for it. From 2, chilling gives 1, holding 0.25, release 1 again, and the end of the chill 2.
    if (!held_ && !chilled_) defaultWalkSpeed = walkSpeed;
    held_ = held;
    chilled_ = chilled;
    walkSpeed = held ? kHeldSpeed : chilled ? defaultWalkSpeed / 2 : defaultWalkSpeed;
}

Routine UnitBase::SpawnStorm(float delay) {
    co_await Seconds(delay);
    const Vec2 feet = GetNode().WorldPosition();
    EffectManager::Instance().SpawnStorm(feet.x, feet.y);
    co_await Seconds(RandomFloat(0.2f, 0.5f));
    // Half of the health left after both waits. The unit is its own source, so the counter factor
    // is that of its kind against itself.
    Hit(health / 2, *this, true, true, true);
}

Routine UnitBase::SpawnDivinePunishment(float delay) {
    co_await Seconds(delay);
    const Vec2 feet = GetNode().WorldPosition();
    EffectManager::Instance().SpawnDivinePunishment(feet.x, feet.y, GetOrder());
    co_await Seconds(RandomFloat(0.5f, 1));
    if (live) Kill(this, false, true);
}

}  // namespace game
