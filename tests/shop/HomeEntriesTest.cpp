#include "foundation/GlobalSetting.h"
#include "shop/tasks/AchievementManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

// The camp's ways to the tasks and the daily challenges.
class HomeEntriesTest : public GameTest {
protected:
    void ComeHome(PLAYER_STATUS status, std::string_view tasks = "{}") {
        Saved().SetInt("highest_level", 10);
        Saved().SetInt("FIRST_TIME_VISITING_HOME", 1);  // a returning player, whom the calendar does not greet
        Saved().SetString("ACHIEVEMENT_DATA", std::string(tasks));
        Saved().SetString("IS_FIRST_TIME", "TRUE");  // no challenger calls on these visits
        Play("remote challenge_request_rate 0");
        Start();
        GlobalSetting::Instance().PackDisplay = true;  // the run's offer popup has been seen, so none stands in the way
        GlobalSetting::Instance().STATUS = status;
        Play("open HomeLanscape\nwait 1");
    }
};

TEST_F(HomeEntriesTest, OnlyADailyCombatReopensTheChallengeListOnTheWayHome) {
    const std::pair<PLAYER_STATUS, bool> cases[] = {{PLAYER_STATUS::PLAYING_DAILY_COMBAT, true},
                                                    {PLAYER_STATUS::PLAYING_DAILY_SURVIVAL, false},
                                                    {PLAYER_STATUS::PLAYING_ENDLESS, false}};
    for (const auto& [status, reopens] : cases) {
        ComeHome(status);
        EXPECT_EQ(play.HasPopup("PopupDailyChallenges"), reopens) << EnumName(status);
    }
    Play(
        "tap btnDailyChallenge\nuntil popup PopupDailyChallenges\njournal\n"
        R"(expect entries has {"name": "btn_click", "data": {"location": "challenges"}})");
}

TEST_F(HomeEntriesTest, TheTasksBadgeShowsWhileSomethingCanBeClaimed) {
    ComeHome(PLAYER_STATUS::NONE, R"({"DAILY_spin":{"progress":1,"status":1}})");
    Play(
        "expect shown notiAchievement\ntap btnAchievement\nuntil popup PopupDailyAchiments\n"
        "tap dailyRect/Mission0/buttonClaim\nwait 3\nexpect hidden notiAchievement");
    AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::DAILY_play_combat, true);
    Play("expect shown notiAchievement");
}

}  // namespace
}  // namespace game
