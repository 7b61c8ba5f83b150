/*
 * Answers questions about a level's enemy lists by searching them for a unit type, where the first
 * match wins, and turns the stored skin name into a UnitSkin.
 */
#include "battle/levels/Level.h"

#include <algorithm>

namespace game {
namespace {

const ReinforceUnit* FindEntry(const std::vector<ReinforceUnit>& entries, UnitType type) {
    const auto entry = std::ranges::find(entries, type, &ReinforceUnit::type);
    return entry == entries.end() ? nullptr : &*entry;
}

// A stored level of 0 shows as 1, which leaves 0 free to mean no entry.
int ShownLevel(const ReinforceUnit* entry) {
    return entry ? entry->level + 1 : 0;
}

}  // namespace

int Level::GetEnemyUnitLevel(UnitType type) const {
    return ShownLevel(FindEntry(enemyUnits, type));
}

int Level::GetEnemyReinforceLevel(UnitType type) const {
    return ShownLevel(FindEntry(reinforcements, type));
}

ReinforceUnit Level::GetReinforceEnemyUnit(UnitType type) const {
    const ReinforceUnit* entry = FindEntry(enemyStartUnits, type);
    return entry ? *entry : ReinforceUnit{UnitType::SWORD};
}

UnitSkin Level::GetEnemySkin() const {
    return ParseEnum<UnitSkin>(ToUpper(enemySkin)).value_or(UnitSkin::NONE);
}

}  // namespace game
