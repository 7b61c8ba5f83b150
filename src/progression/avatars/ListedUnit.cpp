/*
 * Builds the list entry for a unit of the player, of a story level or of a PvP opponent, and works
 * out its battle figures from the shared Character record. The three factories fix the side, the
 * skin and the shown level; BattleStats later picks its formulas by the side, isConquer and
 * opponent.
 */
#include "progression/avatars/ListedUnit.h"

#include "battle/levels/Level.h"
#include "battle/stats/CharacterData.h"
#include "battle/stats/Player.h"

namespace game {

ListedUnit ListedUnit::OfPlayer(UnitType type) {
    const Character& unit = CharacterData::Instance().GetData(type);
    // The stored level is one below the shown one: a stored 4 is listed as 5.
    return {type, unit.EquippedSkin(), AvatarType::PLAYER, unit.LEVEL() + 1};
}

ListedUnit ListedUnit::OfLevel(UnitType type, const Level& level) {
    return {type, level.GetEnemySkin(), AvatarType::ENEMY, level.GetEnemyUnitLevel(type)};
}

ListedUnit ListedUnit::OfOpponent(UnitType type, std::shared_ptr<const Player> opponent, bool isConquer) {
    return {type,     opponent->GetUnitSkin(type), AvatarType::ENEMY, opponent->GetUnitLevel(type) + 1, opponent,
            isConquer};
}

ListedUnit::Stats ListedUnit::BattleStats() const {
    const Character& unit = CharacterData::Instance().GetData(unitType);
    if (avatarType == AvatarType::PLAYER) return {unit.FINALHP(), unit.FINALDAMAGE(), unit.FINALPRICE()};
    // This branch dereferences opponent, so an enemy entry with isConquer set must carry one.
    if (isConquer) return {unit.PVPHP(*opponent), unit.PVPDAMAGE(*opponent), unit.PVPPRICE(*opponent)};

    // An opponent's units fight at their stored level, a story enemy's at the shown one.
    const int level = opponent ? opponent->GetUnitLevel(unitType) : unitLevel;
    return {unit.PlainEnemyHp(level, unitSkin), unit.PlainEnemyDamage(level, unitSkin),
            opponent ? unit.PVPPRICE(*opponent) : unit.ENEMYPRICE()};
}

}  // namespace game
