/*
 * Raises task counters through the AchievementManager singleton and checks progress, claims and
 * the JSON saved under ACHIEVEMENT_DATA. A second Start inside a test plays the part of a restart,
 * so what is read after it must have come through the save.
 */
#include "foundation/GlobalSetting.h"
#include "foundation/language/GameLanguage.h"
#include "shop/tasks/AchievementManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using enum ACHIEVEMENTTYPE;

class AchievementManagerTest : public GameTest {
protected:
    static AchievementManager& Tasks() { return AchievementManager::Instance(); }
    static int Progress(ACHIEVEMENTTYPE type) { return Tasks().GetAchievementData(type).progress; }

    static void Raise(ACHIEVEMENTTYPE type, int times) {
        for (int i = 0; i < times; ++i) Tasks().UpdateAchivement(type, false);
    }
};

TEST_F(AchievementManagerTest, ADailyTaskPaysOnceADay) {
    Start();
    const int target = Tasks().Definition(DAILY_kill_mage).endValue;
    // One short of the target, and a raise of the achievement for the same kill does not fill the
    // gap: the two are counted apart.
    Raise(DAILY_kill_mage, target - 1);
    Raise(ACHIEVEMENT_kill_mage, 1);
    EXPECT_FALSE(Tasks().Claim(DAILY_kill_mage));
    // Three more raises would make target + 2, but progress stops at the target.
    Raise(DAILY_kill_mage, 3);
    EXPECT_EQ(Progress(DAILY_kill_mage), target);
    EXPECT_TRUE(Tasks().Claim(DAILY_kill_mage));
    EXPECT_FALSE(Tasks().Claim(DAILY_kill_mage));

    Tasks().ResetDailyAchievement();
    // The whole text is compared: the reset zeroes the daily record without removing it and leaves
    // the achievement at 1.
    EXPECT_EQ(Saved().GetString("ACHIEVEMENT_DATA"),
              R"({"DAILY_kill_mage":{"progress":0,"status":0},"ACHIEVEMENT_kill_mage":{"progress":1,"status":0}})");
}

TEST_F(AchievementManagerTest, AContinuousTargetMovesOnAndIsFoundAgainAfterARestart) {
    Start();
    const int base = Tasks().Definition(ACHIEVEMENT_kill_giant).endValue;
    // With a base of 10, progress is 31 and the claim moves the target to 40. After the restart, 8
    // more make 39, which cannot be claimed, and the next makes 40.
    Raise(ACHIEVEMENT_kill_giant, 3 * base + 1);
    EXPECT_TRUE(Tasks().Claim(ACHIEVEMENT_kill_giant));
    Start();
    Raise(ACHIEVEMENT_kill_giant, base - 2);
    EXPECT_FALSE(Tasks().AnyClaimable());
    Raise(ACHIEVEMENT_kill_giant, 1);
    EXPECT_TRUE(Tasks().AnyClaimable());
}

TEST_F(AchievementManagerTest, KillsAreSavedHoweverTheBattleIsLeft) {
    Start();
    Raise(DAILY_kill_archer, 2);
    GlobalSetting::Instance().SetSCREEN(GAMESCREEN::HOME);
    EXPECT_EQ(Saved().GetString("ACHIEVEMENT_DATA"), R"({"DAILY_kill_archer":{"progress":2,"status":0}})");
    // No screen change follows this kill, just a new Start, and it must still be kept.
    Raise(DAILY_kill_archer, 1);
    Start();
    EXPECT_EQ(Progress(DAILY_kill_archer), 3);
}

TEST_F(AchievementManagerTest, ReadsTasksByNumberAndTakesJunkAsMissing) {
    Start();
    // The key 7 is read as DAILY_spin. A status of 9 drops the record, and an array or a bare
    // number counts as no data.
    const std::pair<const char*, int> cases[] = {
        {R"({"7":{"progress":1,"status":0}})", 1},
        {R"({"7":{"progress":4,"status":0}})", 1},  // beyond the day's one spin
        {R"({"7":{"progress":4,"status":9}})", 0},
        {"[4]", 0},
        {"0", 0}};
    for (const auto& [text, spins] : cases) {
        Saved().SetString("ACHIEVEMENT_DATA", text);
        AchievementManager::Load();
        EXPECT_EQ(Progress(DAILY_spin), spins) << text;
    }
    for (const Achievement& task : Tasks().Definitions()) {
        EXPECT_TRUE(GameLanguage::Has(task.content_key)) << task.content_key;
        EXPECT_FALSE(IsDaily(task.type) && task.continuous) << task.content_key;
    }
}

}  // namespace
}  // namespace game
