/*
 * Enrols a unit in its side's formation at spawn, and moves its walking goal ahead of the slot
 * while its kind defends.
 */
#include "units/army/Soldier.h"

#include "battle/army/Army.h"
#include "battle/army/Formation.h"

namespace game {

void Soldier::Spawn(const SpawnArgs& args) {
    UnitBase::Spawn(args);
    OwnFormation().AddUnit(*this);
}

bool Soldier::MoveToward(float targetX, float targetZ, bool prioritizeZ, float /*overrideSpeed*/) {
    // The enemy's Forward() is -1, so a lead of 2.5 turns x 10 into 7.5.
    if (state == UnitState::FORMATION && IsDefending()) targetX += defendLead_ * Forward();
    return UnitBase::MoveToward(targetX, targetZ, prioritizeZ && KeepsLane());
}

bool Soldier::IsDefending() const {
    return OwnArmy().HasOrder(type, GlobalOrder::DEFEND);
}

}  // namespace game
