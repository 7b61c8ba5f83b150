#include "shop/tasks/AchievementManager.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using TasksInBattle = BattleTest;

// The kills of a battle reach the saved progress as soon as its result is fixed, before any popup or scene change.
TEST_F(TasksInBattle, TheKillsOfABattleAreSavedWhenItEnds) {
    for (const bool isWon : {false, true}) {
        Fight();
        UnitBase& archer = Place(UnitType::ARCHER, true, 5);
        Strike(archer, archer.health + 1);
        Saved().SetString("ACHIEVEMENT_DATA", "{}");  // as if nothing had been saved since the kill
        isWon ? Game().Win() : Game().Lose();
        EXPECT_THAT(Saved().GetString("ACHIEVEMENT_DATA"),
                    testing::HasSubstr(fmt::format("\"DAILY_kill_archer\":{{\"progress\":{},", isWon ? 2 : 1)));
    }
}

}  // namespace
}  // namespace game
