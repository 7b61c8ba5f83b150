/*
 * Loads the endless levels and sets the three daily challenge counters back to zero when a new day
 * begins.
 */
#include "shop/challenges/DailyChallengesDataManager.h"

#include "engine/storage/Settings.h"
#include "foundation/data/Table.h"
#include "foundation/player/PlayerData.h"
#include "foundation/saving/Saved.h"

namespace game {

void DailyChallengesDataManager::OnCreate() {
    ResetCountersOnNewDay();
    listEndlessLevel = LoadTable<Level>("EndlessLevelData", true);
}

void DailyChallengesDataManager::ResetCountersOnNewDay() {
    if (!BeginNewDay(lastDayChallenge)) return;
    for (const char* counter : {countCombat, countSurvival, countTreasure}) The<Settings>().SetInt(counter, 0);
}

const Level* DailyChallengesDataManager::CurrentEndlessLevel() const {
    const int reached = PlayerData::Instance().HighestEndlessLevel();
    // The reached number is a position in the table: with 30 levels, 29 gives the last and 30
    // gives null, which callers must expect.
    return reached >= 0 && reached < std::ssize(listEndlessLevel) ? &listEndlessLevel[reached] : nullptr;
}

}  // namespace game
