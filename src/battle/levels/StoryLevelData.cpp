/*
 * Loads a table of story levels for each difficulty and finds levels in it by number. Configure
 * has to run before OnCreate, which takes each table's name from dataList by the difficulty's
 * number. Find hands out pointers into these tables, so they hold only until a table is loaded
 * again.
 */
#include "battle/levels/StoryLevelData.h"

#include <algorithm>

#include "battle/stats/Character.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/Table.h"

namespace game {

void StoryLevelData::Configure(const Config& fields) {
    fields.Read("dataList", dataList);
    if (dataList.size() != levels.size()) fields.Fail("expected one table for each difficulty");
}

void StoryLevelData::OnCreate() {
    for (const STORYMODE mode : EnumValues<STORYMODE>()) {
        std::vector<Level>& table = levels[ToInt(mode)];
        table = LoadTable<Level>(dataList.at(ToInt(mode)), false);
        // An empty table is logged and kept, and Find then gives null for that difficulty.
        if (table.empty()) Log::Error("[DATA] Story Level Data Load Failed");
        for (Level& level : table) level.mode = mode;
    }
}

const Level* StoryLevelData::Find(int number, STORYMODE mode) {
    const std::vector<Level>& table = Levels(mode);
    // The row's position counts, not its id: level 1 is row 0.
    return number >= 1 && number <= std::ssize(table) ? &table[number - 1] : nullptr;
}

std::optional<LevelUnlockUnit> StoryLevelData::levelUnlockPlayer(UnitType unitType) {
    if (std::ranges::count(kTrainableTypes, unitType) == 0) return {};
    const Character& row = DataManager::Instance().Character(unitType);
    return LevelUnlockUnit{.unitType = unitType,
                           .unitSkin = row.EquippedSkin(),
                           .wasUnlock = row.IsUnlocked(),
                           .levelUnlock = row.level_unlock};
}

}  // namespace game
