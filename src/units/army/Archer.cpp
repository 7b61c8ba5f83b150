/*
 * Chooses the archer's target and turns the action event of his clip into arrows from his bow.
 * ArcherRain raises a flag that OnActionEvent reads to add the extra shots; a delayed task or the
 * next Spawn lowers it.
 */
#include "units/army/Archer.h"

#include "battle/stats/Character.h"

namespace game {
namespace {

constexpr float kDefendLead = 1.8f;
constexpr float kFollowThroughRate = 2.1f;

}  // namespace

Archer::Archer() : Soldier(kDefendLead) {}

void Archer::Configure(const Config& fields) {
    Soldier::Configure(fields);
    bow_.Configure(fields);
    plainArrow_ = bow_.arrowTemplate;
}

void Archer::Spawn(const SpawnArgs& args) {
    isArcherRainActive = false;
    bow_.arrowTemplate = plainArrow_;
    Soldier::Spawn(args);
}

UnitBase* Archer::FindSuitableEnemy() {
    UnitBase* favourite = FirstEnemyWithin(UnitType::SWORD, attackRange);
    // Giants are tried when no swordman is in range. A swordman outside the safe zone goes
    // straight to the Soldier's choice.
    if (!favourite) favourite = FirstEnemyWithin(UnitType::GIANT, attackRange);
    return favourite && InSafeZone(favourite->x) ? favourite : Soldier::FindSuitableEnemy();
}

void Archer::OnActionEvent(std::string_view event) {
    if (event != ACTION_EVENT || !target || !target->live) return;
    bow_.Shoot(*this, *target, isArcherRainActive);
    PlayAnySound(bow_.listSfxArrow);
    _skeleton->rate = kFollowThroughRate / baseData->FINALATTACKSPEED();
    if (!isArcherRainActive) return;

    // An empty entry sends its arrow at the main target, so the number of arrows stays the same.
    for (UnitBase* other : FindListNearestEnemy(target.Get())) bow_.Shoot(*this, other ? *other : *target, true);
}

void Archer::ArcherRain(float duration) {
    isArcherRainActive = true;
    EnableBoosterVFX(true, kRageAura);
    crnArcherRain.Stop();
    crnArcherRain = Delay(duration, [this] {
        isArcherRainActive = false;
        EnableBoosterVFX(false);
    });
}

}  // namespace game
