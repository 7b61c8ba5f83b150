#include "units/army/Minion.h"

#include "battle/army/Army.h"
#include "battle_ui/powerups/BoosterManager.h"
#include "units/army/Mage.h"

namespace game {

void Minion::Configure(const Config& fields) {
    Charger::Configure(fields);
    fields.Read("_spawnAnimation", _spawnAnimation);
    fields.Read("atkClip", atkClip);
}

void Minion::Spawn(const SpawnArgs& args) {
    Charger::Spawn(args);
    isSpawning = true;
    _skeleton->Clear();  // nothing to fade from: it starts under the ground
    PlayOnce(GetRandomAction(_spawnAnimation), [this] { isSpawning = false; });
}

void Minion::SetMage(Mage* summoner) {
    mage = summoner;
    if (summoner) summoner->DeathEvent.Subscribe(*this, [this] { HandleMageDie(); });
}

void Minion::UpdateUnitBehaviour() {
    PreventDead();
    if (!isSpawning || !live) Charger::UpdateUnitBehaviour();
}

void Minion::PlayKnockBackAnimation() {
    isSpawning = false;  // the clip that would have said so is being cut short
    Charger::PlayKnockBackAnimation();
}

void Minion::MultiplyAttackSpeed() {
    atkAnimationTimeScale = BoosterManager::Instance().wasUseSwordmanRage ? 2 : 1;
}

void Minion::UpdateAnimSpeed() {
    _skeleton->stateRate = state == UnitState::ATTACK ? atkAnimationTimeScale : 1;
}

void Minion::StepIntercept() {
    target = FindSuitableEnemy();
    if (!target) return BackToFormation();
    WalkToTarget();
    if (!InSafeZone(x) || !target->IsStanding()) return BackToFormation();
    TryStrike();
}

void Minion::OnActionEvent(std::string_view event) {
    if (event != ACTION_EVENT || !target) return;
    if (IsBlowHeard()) PlaySound(atkClip);
    target->Hit(damage, *this, false, true, true);
}

// A minion dies without a sound, and counts for no task and no tactic.
void Minion::ReportDeath() {
    if (mage) {
        --mage->minionCount;
        mage->DeathEvent.Unsubscribe(*this);
    }
    mage = nullptr;
    OwnArmy().UpdateUnitNumber(type, -1);
}

}  // namespace game
