/*
 * Drives the popup of daily tasks and achievements from saved progress and checks the order of its
 * rows, what a claim pays, the video reward and the change of day. Each test begins with Open(),
 * which saves gold and progress, starts the game and opens the popup. Taps and waits go through
 * playtest scripts, while some claims are called on the row itself. The outcome is read back from
 * the row objects, the AchievementManager and the player's gold.
 */
#include "battle_ui/powerups/PowerupData.h"
#include "engine/core/Calendar.h"
#include "foundation/player/PlayerData.h"
#include "shop/tasks/AchievementManager.h"
#include "shop/tasks/Mission.h"
#include "shop/tasks/PopupDailyAchiments.h"
#include "support/GameTest.h"

namespace game {
namespace {

using enum ACHIEVEMENTTYPE;

// The popup over a store of progress given as saved text.
class TasksPopupTest : public GameTest {
protected:
    // The keys are saved before Start(), so the game comes up with them. A second call in one test
    // restarts the game with the gold back at kGold and the given progress.
    void Open(std::string_view saved) {
        Saved().SetInt(PlayerData::KEY_GOLD, kGold);
        Saved().SetString("ACHIEVEMENT_DATA", std::string(saved));
        Start();
        Play("open PopupDailyAchiments\nwait 1");
    }

    // Gives the types in the order of the list's children, which the tests compare as the order of
    // the rows.
    static std::vector<ACHIEVEMENTTYPE> RowsOf(std::string_view list) {
        std::vector<ACHIEVEMENTTYPE> types;
        for (const auto& row : PopupDailyAchiments::Instance().Child(list).Children()) {
            types.push_back(row->Get<Mission>().Type());
        }
        return types;
    }

    // Looks through both pages and throws when neither has the task, so a missing row ends the
    // test with a message.
    static Mission& RowOf(ACHIEVEMENTTYPE type) {
        for (const char* list : {"dailyRect", "achievementRect"}) {
            for (const auto& row : PopupDailyAchiments::Instance().Child(list).Children()) {
                if (row->Get<Mission>().Type() == type) return row->Get<Mission>();
            }
        }
        throw std::runtime_error("no row of that task");
    }

    // Counts from the kGold that Open() saved, so it means something only after that call.
    int GoldGained() const { return PlayerData::Instance().Gold() - kGold; }

    static constexpr int kGold = 1000;
};

TEST_F(TasksPopupTest, ClaimableRowsLeadClaimedRowsTrailAndTheSecondChapterWaitsForTheFirst) {
    // Status 1 is a task ready to claim and 2 one already claimed. The saved text names the
    // archers before the campaign, yet the expected tail is the other way round: the order of the
    // saved text does not decide that of the rows.
    Open(R"({"DAILY_kill_archer":{"progress":20,"status":2},"DAILY_kill_mage":{"progress":5,"status":1},
             "DAILY_spin":{"progress":1,"status":1},"DAILY_pass_campaign":{"progress":1,"status":2}})");
    const auto daily = RowsOf("dailyRect");
    ASSERT_EQ(daily.size(), 15u);
    EXPECT_THAT(std::vector(daily.begin(), daily.begin() + 3),
                testing::ElementsAre(DAILY_kill_mage, DAILY_spin, DAILY_kill_spearman));
    EXPECT_THAT(std::vector(daily.end() - 2, daily.end()),
                testing::ElementsAre(DAILY_pass_campaign, DAILY_kill_archer));
    EXPECT_THAT(RowsOf("achievementRect"), testing::Not(testing::Contains(ACHIEVEMENT_complete_chapter_2)));
    EXPECT_EQ(RowsOf("achievementRect").size(), 15u);

    // The popup is closed and opened again around the update, so the second look is at a freshly
    // opened list.
    Play("tap PopupDailyAchiments/btnClose\nwait 1");
    AchievementManager::Instance().UpdateAchivement(ACHIEVEMENT_complete_chapter_1, true);
    Play("open PopupDailyAchiments\nwait 1");
    EXPECT_THAT(RowsOf("achievementRect"), testing::Contains(ACHIEVEMENT_complete_chapter_2));
}

TEST_F(TasksPopupTest, AClaimPaysWhatTheRowShowsOnceAndTheRowKeepsItsTarget) {
    // Each page has one claimable task, which therefore leads its list as Mission0.
    Open(R"({"DAILY_kill_archer":{"progress":20,"status":1},"ACHIEVEMENT_kill_swordman":{"progress":200,"status":1}})");
    Play("expect text Mission0/valueText == \"X200\"\ntap Mission0/buttonClaim\nwait 3");
    EXPECT_EQ(GoldGained(), 200);
    Play(
        "expect hidden dailyRect/Mission0/buttonClaim\n"
        "expect text dailyRect/Mission0/achievementContent == \"Defeat 20 archers\"\n"
        "expect text dailyRect/Mission0/progressBar/progressText == \"20/20\"\nexpect text "
        "dailyRect/Mission0/laybelComplete/completeText == \"Completed\"");
    // The button is hidden by now, so the claim is called directly to reach the check behind it.
    RowOf(DAILY_kill_archer).ClaimReward();
    Play("wait 3");
    EXPECT_EQ(GoldGained(), 200) << "a claimed task pays nothing more";

    // A continuous achievement aims at the next multiple and counts on.
    Play("tap achievementsImage\ntap achievementRect/Mission0/buttonClaim\nwait 3");
    // The total since Open(): 200 from the daily task and 800 from the achievement.
    EXPECT_EQ(GoldGained(), 1000);
    // The 200 swordmen stay counted against the new target of 400, so there is nothing to claim
    // yet.
    Play(
        "expect text achievementRect/Mission0/progressBar/progressText == \"200/400\"\n"
        "expect text achievementRect/Mission0/achievementContent == \"Defeat 400 swordmen\"\n"
        "expect hidden achievementRect/Mission0/buttonClaim");
}

TEST_F(TasksPopupTest, AVideoDoublesTheRewardAndAVideoCutShortPaysNothing) {
    Open(R"({"DAILY_spin":{"progress":1,"status":1}})");
    // The first video is closed early, which brings a notification and leaves the claim button in
    // place. The same row can then be tried again, and the second video is watched through.
    Play(
        "tap Mission0/buttonVideoReward\nwait 1\npress btnCloseAd\nuntil popup PopupNotification\n"
        "expect shown Mission0/buttonClaim");
    EXPECT_EQ(GoldGained(), 0);
    Play("tap buttonComfirm\nwait 1\ntap Mission0/buttonVideoReward\nwait 4\npress btnContinue\nwait 3");
    EXPECT_EQ(GoldGained(), 300);
    Play("journal\nexpect entries has {\"name\": \"ads_rewarded_complete\", \"data\": {\"location\": \"DailyTasks\"}}");
    EXPECT_EQ(AchievementManager::Instance().GetAchievementData(DAILY_spin).status, ACHIEVEMENTSTATUS::RECEIVED);
}

TEST_F(TasksPopupTest, ARandomPowerUpIsDrawnAnewAtEachClaim) {
    // Which booster is drawn is not known beforehand, so the amounts are summed over every kind
    // and a claim shows as one more.
    const auto owned = [] {
        int total = 0;
        for (const Powerup& powerup : PowerupData::Instance().Powerups) total += powerup.Amount();
        return total;
    };
    for (int day = 0; day < 2; ++day) {
        Open(R"({"DAILY_use_booster":{"progress":3,"status":1}})");
        const int before = owned();
        RowOf(DAILY_use_booster).ClaimReward();
        Play("wait 3");
        EXPECT_EQ(owned(), before + 1);
        // The drawn booster must not replace the random reward in the shared definition, or the
        // next claim would repeat it.
        EXPECT_EQ(AchievementManager::Instance().Definition(DAILY_use_booster).reward.TYPE, REWARDTYPE::BOOSTERRANDOM);
    }
}

// The game stays open over midnight on the same screen: the popup opened on the new day shows the new day's tasks.
TEST_F(TasksPopupTest, OpenedOnANewDayTheDailyPageStartsAgain) {
    play.GetCalendar().Set(*ParseDateTime("2026-03-10T22:00:00"));
    Open(R"({"DAILY_spin":{"progress":1,"status":2}})");
    Play("press PopupDailyAchiments/btnClose \n wait 1 \n clock 2026-03-11T08:00:00 \n open PopupDailyAchiments");
    EXPECT_EQ(AchievementManager::Instance().GetAchievementData(DAILY_spin).progress, 0);
}

TEST_F(TasksPopupTest, AtMidnightTheDailyPageStartsAgainInFrontOfThePlayer) {
    play.GetCalendar().Set(*ParseDateTime("2026-03-10T23:59:50"));
    // Spin is a daily task and has to fall back to 0 at midnight, while watch_video is an
    // achievement and has to keep its 3.
    Open(R"({"DAILY_spin":{"progress":1,"status":2},"ACHIEVEMENT_watch_video":{"progress":3,"status":0}})");
    // The clock stands ten seconds before midnight, so 12 seconds carry the open popup across it.
    // The countdown then goes from "00:00:" to nearly a full day.
    Play("expect text renewal has \"00:00:\"\nwait 12");
    EXPECT_EQ(AchievementManager::Instance().GetAchievementData(DAILY_spin).progress, 0);
    EXPECT_EQ(RowsOf("dailyRect").size(), 15u);
    // Claimed rows go last, so a spin still marked as claimed would be found here.
    EXPECT_EQ(RowsOf("dailyRect").back(), DAILY_play_survival) << "no row stays claimed";
    EXPECT_EQ(AchievementManager::Instance().GetAchievementData(ACHIEVEMENT_watch_video).progress, 3);
    Play("expect text renewal has \"23:59:\"");
}

}  // namespace
}  // namespace game
