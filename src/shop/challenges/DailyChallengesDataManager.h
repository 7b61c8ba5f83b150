#pragma once

#include <optional>
#include <vector>

#include "battle/levels/Level.h"
#include "foundation/Singleton.h"

namespace game {

// The level that the next daily challenge plays, the ladder of endless levels, and the daily play counters.
class DailyChallengesDataManager : public Singleton<DailyChallengesDataManager> {
public:
    static constexpr char lastDayChallenge[] = "LAST_DAY_DAILY_CHALLENGE";
    static constexpr char countCombat[] = "COUNT_TIMES_COMBAT";
    static constexpr char countSurvival[] = "COUNT_TIMES_SURVIVAL";
    static constexpr char countTreasure[] = "COUNT_TIMES_TREASURE";

    std::optional<Level> ChallengeLevel;
    std::vector<Level> listEndlessLevel;

    // The endless level that the player has reached; none past the top of the ladder.
    const Level* CurrentEndlessLevel() const;

    // Gives the day's plays back once a day: when the manager is made, when the list opens and when a play is taken,
    // so that a game left open over midnight has the new day's plays.
    static void ResetCountersOnNewDay();

    void OnCreate() override;
};

}  // namespace game
