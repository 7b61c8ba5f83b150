/*
 * Collects the unit types of both sides from the player's trainable types and the level's three
 * enemy lists.
 */
#include "battle/flow/KindsInBattle.h"

#include "battle/GameManager.h"
#include "battle/army/PlayerControl.h"
#include "battle/levels/Level.h"

namespace game {

std::set<UnitType> KindsInBattle() {
    const GameManager* battle = GameManager::Existing();
    // A battle can exist before its level is set, and that counts as no battle.
    if (!battle || !battle->level) return {};
    std::set<UnitType> kinds;
    for (const UnitType type : kTrainableTypes) {
        if (PlayerControl::MayTrain(type)) kinds.insert(type);
    }
    const Level& level = *battle->level;
    for (const auto* enemies : {&level.enemyUnits, &level.enemyStartUnits, &level.reinforcements}) {
        // The set merges repeats, so a type on both sides appears once.
        for (const ReinforceUnit& unit : *enemies) kinds.insert(unit.type);
    }
    return kinds;
}

}  // namespace game
