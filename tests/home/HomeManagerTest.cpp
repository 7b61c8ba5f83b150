/*
 * Opens the home screen as a returning player would see it after a battle and checks what it
 * resets, shows and leads to. The fixture fills the save first, ComeHome then starts the game,
 * plants leftovers of a battle in the singletons and opens the scene, and scripted commands do the
 * tapping and checking. Anything a test wants in the save must therefore be written before
 * ComeHome.
 */
#include "battle/stats/CharacterData.h"
#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/player/PlayerData.h"
#include "home/hub/HomeManager.h"
#include "home/story/ChapterData.h"
#include "support/GameTest.h"

namespace game {
namespace {

// Keeps the calendar, the challenger and the offer popup away, so that a test sees only the popups
// it opens itself.
class HomeManagerTest : public GameTest {
protected:
    // Runs before any Start, so the values are already in the save when a test first starts the
    // game.
    HomeManagerTest() {
        Saved().SetString("CHAPTER_DATA", kTwoChapters);
        Saved().SetInt("FIRST_TIME_VISITING_HOME", 1);  // a returning player, whom the calendar does not greet
        // The challenger, who may call at any visit, stays away from these.
        Saved().SetString("IS_FIRST_TIME", "TRUE");
        Play("remote challenge_request_rate 0");
    }

    // Comes home from a battle of the given kind.
    void ComeHome(int highestLevel, PLAYER_STATUS status = PLAYER_STATUS::NONE) {
        // Saved ahead of Start, unlike the settings below, which live in singletons and are set
        // after it.
        Saved().SetInt("highest_level", highestLevel);
        Start();
        GlobalSetting::Instance().PackDisplay = true;  // the run's offer popup has been seen, so none stands in the way
        GlobalSetting::Instance().STATUS = status;
        GlobalSetting::Instance().MODE = PLAY_MODE::PVP;
        // Neither this page nor the PVP mode above is a value that the tests expect, so a home
        // screen that left them alone would be caught.
        ChapterData::Instance().currentChapterIndex = 7;
        Play("open HomeLanscape\nwait 1");
    }

    // One won level in each of two chapters, enough for the record to reach the second page.
    static constexpr char kTwoChapters[] = R"({"1":[{"levelId":1,"star":1}],"2":[{"levelId":11,"star":1}]})";
};

// ComeHome leaves a daily survival status and the PVP mode behind; opening the home screen must
// bring both back to NONE.
TEST_F(HomeManagerTest, OpeningTakesThePlayContextAndHidesTheBanner) {
    ComeHome(12, PLAYER_STATUS::PLAYING_DAILY_SURVIVAL);
    const GlobalSetting& app = GlobalSetting::Instance();
    EXPECT_EQ(app.SCREEN(), GAMESCREEN::HOME);
    EXPECT_EQ(app.STATUS, PLAYER_STATUS::NONE);
    EXPECT_EQ(app.MODE, PLAY_MODE::NONE);
    EXPECT_FALSE(app.isShownBanner);
    Play(R"(state
            expect popups == []
            expect shown btnPlay
            expect shown hUDManager/btnSettings)");
}

TEST_F(HomeManagerTest, TheChapterScreenOpensOnTheHighestChapterOnlyAfterTheTutorialLevels) {
    // The record reaches chapter two in both cases, yet at level 2 the page is 0. At level 12 it
    // is 1, the zero-based index of the second chapter.
    for (const auto& [highestLevel, page] : {std::pair{2, 0}, {12, 1}}) {
        ComeHome(highestLevel);
        EXPECT_EQ(ChapterData::Instance().currentChapterIndex, page) << "highest level " << highestLevel;
    }
}

TEST_F(HomeManagerTest, TheReviewIsAskedForOnceAfterTheFifthLevel) {
    ComeHome(4);
    Play(R"(journal
            expect entries lacks {"name": "RequestReview"}
            expect key review == null)");
    // Reaching level 5 launches the review and saves the key, which is what keeps the next visit
    // at the same level quiet.
    ComeHome(5);
    Play(R"(journal
            expect entries has {"name": "LaunchReview"}
            expect key review == 1)");
    ComeHome(5);
    Play(R"(journal
            expect entries lacks {"name": "RequestReview"})");
}

// The badge compares the gold with the price of the next research, 3000 here. It stays hidden at
// 2999, shows at exactly 3000 and hides again when one coin is gone.
TEST_F(HomeManagerTest, TheTechnologyBadgeFollowsTheGoldForTheNextResearch) {
    Saved().SetString("TECHNOLOGY", R"([{"technology":1,"amount":0,"level":2,"max":5}])");
    Saved().SetInt("key_gold", 2999);
    ComeHome(5);
    ASSERT_EQ(CharacterData::Instance().GetGoldForUpgradeTechnology(), 3000);
    // The badge is not expected to change at once: each check first waits a little over a second
    // for it to catch up with the gold.
    Play("wait 1.1\nexpect hidden notiTech");
    PlayerData::Instance().AddGold(1);
    Play("wait 1.1\nexpect shown notiTech");
    PlayerData::Instance().AddGold(-1);
    Play("wait 1.1\nexpect hidden notiTech");
}

TEST_F(HomeManagerTest, TheArmysButtonsOpenTheirScreensAndTheCampKnowsWhileUpgradesAreOpen) {
    ComeHome(1);  // before the lesson on skins
    for (const auto& [button, popup] : {std::pair{"btnUpgrade", "UpgradeUIManager"},
                                        {"btnSkin", "PopupBuySkin"},
                                        {"btnTechnology", "PopupTechnology"}}) {
        Play(fmt::format("press {}\nuntil popup {}\nwait 0.5", button, popup));
        // The string_view makes this compare the text; two plain char pointers would compare
        // addresses. Only the upgrade screen may raise the flag, and closing it must drop the flag
        // again.
        EXPECT_EQ(HomeManager::Instance().isShowUpgrade, popup == std::string_view("UpgradeUIManager"));
        Play(fmt::format("press {}/btnClose\nuntil gone {}", popup, popup));
        EXPECT_FALSE(HomeManager::Instance().isShowUpgrade);
    }
}

// Both refusals come as a PopupNotification, so the first must be gone before the second is
// awaited, or the old one would satisfy the wait.
TEST_F(HomeManagerTest, TheRankingAsksALoggedOutPlayerToLogInAndTheProfileNeedsTheNetwork) {
    ComeHome(5);
    Play(R"(tap btnLeaderboard
            until popup PopupNotification
            expect text PopupNotification/title == "Leaderboard"
            expect text PopupNotification/content == "Log in to take part in the rankings."
            press buttonComfirm
            until gone PopupNotification
            network off
            tap btnProfile
            until popup PopupNotification
            expect text PopupNotification/content has "network"
            state
            expect popups lacks "PopupFacebookProfile")");
}

TEST_F(HomeManagerTest, PlayFadesIntoTheChapterScreenAndMarksTheFirstVisit) {
    // A bare scene takes the place of the chapter screen, since only the arrival there matters
    // here.
    files.Write("Templates/scenes/ChapterSelect.json", R"({"extends": "scenes/Common"})");
    ComeHome(5);
    // The key is checked right after the tap, while the fade to the next scene is still to come.
    Play(R"(tap btnPlay
            expect key FIRST_TIME_CHECK_PACKS == 1
            until scene ChapterSelect 2
            journal
            expect entries has {"name": "btn_press", "data": {"open_story": null}})");
}

}  // namespace
}  // namespace game
