/*
 * Moves the guard between two posts by his state. FORMATION walks him to the front, where he goes
 * on to ATTACK with a target or RETREAT without one; RETREAT walks him back, still looking.
 * DrawBow starts the clip and enters ATTACKING, and the clip's action event looses the arrow.
 */
#include "units/army/BaseArcher.h"

#include "battle/GameManager.h"
#include "foundation/GlobalSetting.h"
#include "progression/statues/SkinStatueBase.h"

namespace game {
namespace {

constexpr float kEndlessBackX = 26;

}  // namespace

void BaseArcher::Configure(const Config& fields) {
    UnitBase::Configure(fields);
    bow_.Configure(fields);
}

void BaseArcher::Spawn(const SpawnArgs& args) {
    SpawnArgs behindStatue = args;
    // The caller's x is replaced, so he appears at the back post of his side wherever he was asked
    // for.
    behindStatue.px = BACK_X * SideSign(args.enemy);
    canMultiplyDamage = true;
    UnitBase::Spawn(behindStatue);
    if (SkinStatueBase* skin = SkinStatueBase::Of(IsEnemy())) skin->UpdateBaseArcher(*this);
}

void BaseArcher::UpdateUnitBehaviour() {
    switch (state) {
        case UnitState::NONE: return PlayIdleAnimation();
        case UnitState::FORMATION: return StepToFront();
        case UnitState::RETREAT: return StepToBack();
        case UnitState::ATTACK: return DrawBow();
        case UnitState::ATTACKING:
            if (target) Face(target->x);
            return;
        default: return;
    }
}

bool BaseArcher::WalkToPost(float distanceFromMiddle) {
    // At depth 2 the front post lies 20.75 - 0.2 * 2 = 20.35 from the middle, on his own side.
    if (!MoveToward((distanceFromMiddle - OFFSET_X * z) * SideSign(IsEnemy()), z, true)) {
        PlayMoveAnimation();
        return false;
    }
    PlayIdleAnimation();
    ResetScale();
    return true;
}

void BaseArcher::StepToFront() {
    if (!WalkToPost(FRONT_X)) return;
    target = FindSuitableEnemy();
    state = target ? UnitState::ATTACK : UnitState::RETREAT;
}

void BaseArcher::StepToBack() {
    const bool onTower = !IsEnemy() && GlobalSetting::Instance().CheckStatus(PLAYER_STATUS::PLAYING_ENDLESS);
    WalkToPost(onTower ? kEndlessBackX : BACK_X);
    // He looks for a target on each step, not just on arrival, so an enemy in range turns him
    // round halfway.
    target = FindSuitableEnemy();
    if (target) state = UnitState::FORMATION;
}

void BaseArcher::DrawBow() {
    // The target was chosen in an earlier update and may have fallen or moved off since.
    if (!target || !target->IsStanding() || RangeToTarget(*target) > attackRange) return BackToFormation();
    PlayActionAnimation();
    state = UnitState::ATTACKING;
}

UnitBase* BaseArcher::FindSuitableEnemy() {
    UnitBase* nearest = FindNearestEnemy();
    if (IsEnemy() && !GameManager::Instance().enemyGoal) return nullptr;
    return nearest && RangeToTarget(*nearest) <= attackRange ? nearest : nullptr;
}

// Neither the stand nor the walk sets the play rate, so a guard goes on at the pace of his last shot.
void BaseArcher::PlayIdleAnimation() {
    PlayLoop(_animIdle.at(0));
}

void BaseArcher::PlayMoveAnimation() {
    PlayLoop(_animWalk.at(0));
}

void BaseArcher::OnActionEvent(std::string_view event) {
    if (event != ACTION_EVENT || !target || !target->live) return;
    bow_.Shoot(*this, *target, false);
    PlayAnySound(bow_.listSfxArrow);
}

void BaseArcher::MultiplyATKDamage(int multiplier, float duration) {
    const auto factor = static_cast<float>(multiplier);
    // Only the first call multiplies; another during the boost just restarts its time. With a
    // multiplier of 2 both times, damage 10 becomes 20, stays 20, and ends at 10.
    if (std::exchange(canMultiplyDamage, false)) damage *= factor;
    EnableBoosterVFX(true, kRageAura);
    crtMutiplyDamage.Stop();
    crtMutiplyDamage = Delay(duration, [this, factor] {
        EnableBoosterVFX(false);
        damage /= factor;
        canMultiplyDamage = true;
    });
}

}  // namespace game
