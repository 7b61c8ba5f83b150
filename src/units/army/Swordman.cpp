/*
 * Adds to the shared charging behaviour a preference for mages, limits on how far he chases, and
 * his own clip speeds. StepIntercept picks a target, walks and tries to strike, and the damage
 * lands later, when the clip's action event calls Slash. Clip speed has two parts: stateRate,
 * which follows the state and the rage power-up, and rate, which is set for single clips.
 */
#include "units/army/Swordman.h"

#include "battle/army/Army.h"
#include "battle/stats/Character.h"
#include "battle_ui/effects/WeaponTrail.h"
#include "battle_ui/powerups/BoosterManager.h"

namespace game {
namespace {

constexpr float kMageReach = 4;  // in attack ranges
constexpr float kBriskness = 1.35f;
constexpr float kWindUpBriskness = 2;
constexpr float kFirstSwingRate = 1.3f;
constexpr std::array kTrailEvents{"VFX_Swordman1", "VFX_Swordman2", "VFX_Swordman3"};

}  // namespace

void Swordman::Configure(const Config& fields) {
    Charger::Configure(fields);
    fields.Read("slashCips", slashCips);
}

void Swordman::OnCreate() {
    Charger::OnCreate();
    weaponTrail = &GetNode().Child<WeaponTrail>("weaponTrail");
}

bool Swordman::IsDefending() const {
    // The enemy goes by the order to its whole army, while the player's side uses the inherited
    // test.
    return IsEnemy() ? OwnArmy().globalOrder == GlobalOrder::DEFEND : Charger::IsDefending();
}

UnitBase* Swordman::FindSuitableEnemy() {
    // With an attack range of 1, a mage nearer than 4 is preferred, provided it stands in the safe
    // zone.
    UnitBase* mage = FirstEnemyWithin(UnitType::MAGE, attackRange * kMageReach);
    return mage && InSafeZone(mage->x) ? mage : Charger::FindSuitableEnemy();
}

void Swordman::StepIntercept() {
    target = FindSuitableEnemy();
    if (!target) return BackToFormation();
    if (!InWideZone(target->x)) {
        BackToFormation();
        return PlayMoveAnimation();
    }

    WalkToTarget();
    // Tested again because the walk has changed his own x.
    if (!InWideZone(x) || !target->IsStanding()) return BackToFormation();
    // An attack speed of 2 gives a rate of 0.65.
    if (TryStrike()) _skeleton->rate = kFirstSwingRate / baseData->FINALATTACKSPEED();
}

void Swordman::MultiplyAttackSpeed() {
    atkAnimationTimeScale = !IsEnemy() && BoosterManager::Instance().wasUseSwordmanRage ? 2 : 1;
}

void Swordman::UpdateAnimSpeed() {
    const bool striking = state == UnitState::ATTACK || state == UnitState::ATTACKING;
    const float briskness = state == UnitState::ATTACK ? kWindUpBriskness : kBriskness;
    // With both factors at 1, ATTACK runs at 2 and ATTACKING at 1.35. Rage doubles these to 4 and
    // 2.7, and leaves the walk at 1.35.
    _skeleton->stateRate = attackSpeed * timeAnimAttack * briskness * (striking ? atkAnimationTimeScale : 1);
}

// His state's rate hurries every clip, so it is taken out of the walk again: feet must not slide.
void Swordman::PlayMoveAnimation() {
    Charger::PlayMoveAnimation();
    if (_skeleton->stateRate > 0) _skeleton->rate /= _skeleton->stateRate;
}

void Swordman::OnActionEvent(std::string_view event) {
    if (event == ACTION_EVENT) return Slash();
    for (int i = 0; i < std::ssize(kTrailEvents); ++i) {
        if (event == kTrailEvents[i]) weaponTrail->Active(i, GetOrder(), attackSpeed);
    }
}

void Swordman::Slash() {
    if (!target) return;
    // Read before the blow, so the choice of sound does not depend on what Hit does to the target.
    const bool atStatue = target->type == UnitType::GOAL;
    target->Hit(damage, *this, false, true, true);
    // This silences the sound alone, as the damage is already dealt.
    if (!IsBlowHeard()) return;
    if (atStatue) {
        PlaySound(slashCips.back());
    } else {
        PlayAnySound(slashCips);
    }
}

}  // namespace game
