/*
 * Picks the level for a battle from the play context, each mode having its own source. Where a
 * source has nothing, a default Level is returned, so the caller gets a value in every case and
 * must check that it can be played.
 */
#include "battle/flow/LevelChoice.h"

#include "battle/flow/Context.h"
#include "battle/levels/StoryLevelData.h"
#include "battle/stats/Character.h"
#include "foundation/data/DataManager.h"
#include "foundation/player/PlayerData.h"
#include "home/story/ChapterData.h"
#include "online/pvp/PvpLevelData.h"
#include "shop/challenges/DailyChallengesDataManager.h"

namespace game {

namespace {

Level PvpLevel() {
    const PvpLevelData& pvp = PvpLevelData::Instance();
    return pvp.pvpOpponentData ? pvp.pvpLevelData.value_or(Level()) : Level();
}

Level TakeStoryLevel() {
    // The exchange empties the selection, so a second call without a new one falls back to level 1
    // in normal mode.
    if (auto selected = std::exchange(ChapterData::Instance().SelectedLevel, std::nullopt)) return *selected;
    const Level* first = StoryLevelData::Find(1, STORYMODE::NORMAL);
    return first ? *first : Level();
}

Level EndlessLevel() {
    const Level* reached = DailyChallengesDataManager::Instance().CurrentEndlessLevel();
    Level level = reached ? *reached : Level();
    // Works on a copy, so the stored level keeps its full list. With a highest level of 4, a unit
    // that unlocks at 5 is removed and one at 4 stays.
    std::erase_if(level.playerUnits, [](UnitType type) {
        return DataManager::Instance().Character(type).level_unlock > PlayerData::Instance().HighestLevel();
    });
    return level;
}

}  // namespace

Level TakeChosenLevel() {
    if (InPvpMode()) return PvpLevel();
    if (InStory()) return TakeStoryLevel();
    if (InDailyChallenge()) return DailyChallengesDataManager::Instance().ChallengeLevel.value_or(Level());
    return InEndless() ? EndlessLevel() : Level();
}

}  // namespace game
