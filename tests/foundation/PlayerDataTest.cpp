/*
 * Checks that the player's data keeps its numbers within bounds, survives a restart and moves its
 * daily gift, seven-day calendar and tasks on with the date. A test sets the calendar by hand and
 * then changes the scene before it asks what the new date has brought. A second Start in the same
 * test stands for a restart, after which the values must come from the save. Test order does not
 * matter, but within a test the claim of a day must come before the date moves, or the calendar
 * stays where it is.
 */
#include "battle/stats/Character.h"
#include "foundation/GlobalSetting.h"
#include "foundation/data/DataManager.h"
#include "foundation/player/PlayerData.h"
#include "shop/tasks/AchievementManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

class PlayerDataTest : public GameTest {
protected:
    static PlayerData& Player() { return PlayerData::Instance(); }

    void ChangeScene() {
        LoadScene("Blank");
        play.Step();
    }

    // Adds exactly one day to the current time, so the hour stays the same and each call reaches
    // the next date.
    void ComeBackTomorrow() {
        play.GetCalendar().Set(Now() + std::chrono::days(1));
        ChangeScene();
    }

    // Writes the claim straight into the save, under the key of the cell that the calendar stands
    // on now. It must therefore be called before the date moves, not after.
    void ClaimToday() { Saved().SetInt(PlayerData::DayClaimKey(Player().Day()), 1); }
};

// A credit stops at the wallet's cap, and a debit at none, each with a log line.
TEST_F(PlayerDataTest, WalletStopsAtItsBoundsAndSurvivesARestart) {
    Start();
    std::vector<int> heard;
    Player().EvtGoldChange.Subscribe(Player(), [&](int gold) { heard.push_back(gold); });
    Player().SetGold(999'999'999);
    Player().AddGold(1);
    // The sum would be 2,999,999,999, past the 2,147,483,647 that a 32-bit int can hold, so it
    // must not be formed in one before the cap is applied. The listener still hears each credit,
    // even one that leaves the gold as it was, hence three equal entries.
    Player().AddGold(2'000'000'000);
    Player().SetGem(-5);
    Player().SetRANKPOINT(40);  // while logged out
    EXPECT_THAT(heard, testing::ElementsAre(999'999'999, 999'999'999, 999'999'999));

    Player().SetTimeSpinLuckyWheel(*ParseDateTime("2026-01-04T08:30:00"));
    // 26 hours are saved as one day and two hours, "1.02:00:00", and the quotes are part of the
    // saved string.
    Player().SetTimeDay7(std::chrono::hours(26));
    Start();
    EXPECT_EQ(Saved().GetInt("key_gold"), 999'999'999);
    EXPECT_EQ(Player().Gem(), 0);
    EXPECT_EQ(Player().RANKPOINT(), 0);
    EXPECT_EQ(Saved().GetString("key_time_spin"), "\"2026-01-04T08:30:00\"");
    EXPECT_EQ(Player().TimeSpinLuckyWheel(), ParseDateTime("2026-01-04T08:30:00"));
    EXPECT_EQ(Saved().GetString("key_Day_7"), "\"1.02:00:00\"");
    EXPECT_EQ(Player().TimeDay7(), std::chrono::hours(26));
}

// The camp counts on from the highest levels, which a broken save must not carry past an int.
TEST_F(PlayerDataTest, ImpossibleHighestLevelsAreKeptWithinReach) {
    Saved().SetInt(PlayerData::KEY_HIGHEST_ENDLESS_LEVEL, std::numeric_limits<int>::max());
    Saved().SetInt(PlayerData::KEY_HIGHEST_LEVEL, -7);
    // Stands before Start, like the broken values above, so that what is logged while the game
    // loads them is caught as well.
    const Log::Capture log;
    Start();
    EXPECT_EQ(Player().HighestEndlessLevel(), 1'000'000);
    EXPECT_EQ(Player().HighestLevel(), 0);
    EXPECT_TRUE(log.Contains("highest_endless_level"));
}

TEST_F(PlayerDataTest, DailyGiftIsDueOnceADayAndTheSameDayOfAnotherMonthIsAnotherDay) {
    Start();
    EXPECT_TRUE(Player().CanTakeDailyGift());
    EXPECT_EQ(Player().LockVibrate(), 1);
    Player().MarkDailyGiftTaken();
    Player().SetLockVibrate(0);

    play.GetCalendar().Set(*ParseDateTime("2026-01-05T23:00:00"));
    ChangeScene();
    EXPECT_FALSE(Player().CanTakeDailyGift());

    // The day number is 5 again, as it was when the gift was taken, so the number alone would
    // refuse this gift; the full date tells the two days apart.
    play.GetCalendar().Set(*ParseDateTime("2026-02-05T09:00:00"));
    ChangeScene();
    EXPECT_TRUE(Player().CanTakeDailyGift());
    EXPECT_EQ(Player().DailyGift(), 2);
    EXPECT_EQ(Player().LockVibrate(), 0);
    EXPECT_EQ(Saved().GetInt("last_daily_gift"), 5) << "the day number is saved as before";
}

// The calendar keeps its day number as before and the date beside it; a save from before the dates goes by the
// number alone.
TEST_F(PlayerDataTest, TheCalendarMovesOnOnTheSameDayOfALaterMonthAndAnOlderSaveGoesByItsDayNumber) {
    Start();
    ClaimToday();
    play.GetCalendar().Set(*ParseDateTime("2026-02-05T09:00:00"));
    ChangeScene();
    EXPECT_EQ(Player().Day(), 1);
    EXPECT_EQ(Saved().GetInt("day7"), 5);

    ClaimToday();
    Player().MarkDailyGiftTaken();
    // Leaves only the day number 5 in the save. March 5 then looks like the day already served,
    // and nothing moves although the cell is claimed; March 6 differs, so both the calendar and
    // the gift move on, and the date is written again.
    for (const char* date : {"day7_date", "last_daily_gift_date"}) Saved().DeleteKey(date);
    play.GetCalendar().Set(*ParseDateTime("2026-03-05T09:00:00"));
    ChangeScene();
    EXPECT_EQ(Player().Day(), 1);
    EXPECT_FALSE(Player().CanTakeDailyGift());

    play.GetCalendar().Set(*ParseDateTime("2026-03-06T09:00:00"));
    ChangeScene();
    EXPECT_EQ(Player().Day(), 2);
    EXPECT_TRUE(Player().CanTakeDailyGift());
    EXPECT_EQ(Saved().GetString("day7_date"), "2026-03-06T09:00:00");
}

TEST_F(PlayerDataTest, CalendarWaitsForItsClaimWhileTasksResetEveryDay) {
    Start();
    AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::DAILY_spin, true);
    // Nothing was claimed, so the calendar stays on cell 0, while the task's progress goes back to
    // 0 all the same.
    ComeBackTomorrow();
    EXPECT_EQ(Player().Day(), 0);
    EXPECT_EQ(AchievementManager::Instance().GetAchievementData(ACHIEVEMENTTYPE::DAILY_spin).progress, 0);

    ClaimToday();
    ComeBackTomorrow();
    // A second scene on the same date must not move the calendar again: it stays at 1.
    ChangeScene();
    EXPECT_EQ(Player().Day(), 1);
}

TEST_F(PlayerDataTest, AWrappedWeekStaysNewUntilTheCalendarHasSeenIt) {
    Start();
    // Claims cells 0 to 6 on seven days in a row, and the last change of date wraps the calendar
    // to cell 0. The new week must still be reported after a restart and one more day, with the
    // old claim of cell 0 cleared.
    for (int cell = 0; cell < 7; ++cell) {
        ASSERT_EQ(Player().Day(), cell);
        ASSERT_FALSE(Player().ResetDay());
        ClaimToday();
        ComeBackTomorrow();
    }
    Start();
    ComeBackTomorrow();
    EXPECT_TRUE(Player().ResetDay());
    EXPECT_EQ(Player().Day(), 0);
    EXPECT_FALSE(Player().IsDayClaimed(0));
}

TEST_F(PlayerDataTest, PowerCountsOnlyUnlockedTypes) {
    Start();
    const Character& giant = DataManager::Instance().Character(UnitType::GIANT);
    // One level below the unlock and then the unlock itself, so the difference in power is the
    // giant's share alone.
    Player().SetHighestLevel(giant.level_unlock - 1);
    const float before = Player().POWER();
    Player().SetHighestLevel(giant.level_unlock);
    EXPECT_NEAR(Player().POWER() - before, (giant.heath + giant.atk) * 1.89, 1);
}

TEST_F(PlayerDataTest, TheTickFollowsGameTimeAcrossScenes) {
    Start();
    int ticks = 0;
    GlobalSetting& app = GlobalSetting::Instance();
    app.EvtCounttime.Subscribe(app, [&] { ++ticks; });
    // Gives two ticks, with half a second left over. The three seconds at scale 0 add none, and
    // one second at scale 2 is two seconds of game time, which brings the count to 4.
    play.Wait(2.5);
    ChangeScene();
    SetTimeScale(0);
    play.Wait(3);
    EXPECT_EQ(ticks, 2);
    SetTimeScale(2);
    play.Wait(1);
    EXPECT_EQ(ticks, 4);
}

}  // namespace
}  // namespace game
