/*
 * Drives the chapter map by script, opens PopupConfirmChapter on a level and checks what it shows
 * against the state the rest of the game reads. Level buttons lead to the popup, the popup sets
 * ChapterData's SelectedLevel, BossData's current boss and PopupManager's popupConfirm, and the
 * play button or a fully watched video leads on to the battle scene. The tests therefore check
 * both sides: widgets through play, and shared state through the singletons.
 */
#include "battle/stats/BossData.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/popups/PopupManager.h"
#include "home/chapters/PopupConfirmChapter.h"
#include "home/story/ChapterData.h"
#include "progression/skins/SkinData.h"
#include "support/GameTest.h"

namespace game {
namespace {

// Levels 1 to 4 have a star and level 5 has no entry, so level4 stands for a won level and level5
// for one still to be won.
constexpr char kLevelsOneToFourWon[] =
    R"({"1":[{"levelId":1,"star":1},{"levelId":2,"star":1},{"levelId":3,"star":1},{"levelId":4,"star":1}]})";

class ConfirmPopupTest : public GameTest {
protected:
    // Waits for the popup and then half a second more, so that the checks after it read a popup
    // that has settled.
    void OpenLevel(int highestLevel, std::string_view level, const std::string& record = kLevelsOneToFourWon) {
        OpenChapterMap(highestLevel, record);
        Play(fmt::format("press {}/button\nuntil popup PopupConfirmChapter\nwait 0.5", level));
    }

    // The cast is to a reference, so a widget that is not an Image throws and fails the test
    // instead of giving a wrong name.
    std::string Sprite(std::string_view name) { return dynamic_cast<Image&>(*play.Widget(name).widget).SpriteName(); }

    // Valid only while a level is selected: closing the popup clears SelectedLevel, and this
    // dereferences it unchecked.
    static const Level& Selected() { return *ChapterData::Instance().SelectedLevel; }

    // Counts entries of a type, not their amounts: one reward of 500 gold counts as 1.
    static int Count(const RewardList& rewards, REWARDTYPE type) {
        return static_cast<int>(std::ranges::count(rewards, type, &GameReward::TYPE));
    }
};

TEST_F(ConfirmPopupTest, EachDifficultyShowsItsOwnEnemyAndAWonOneNoLongerPaysBoosters) {
    OpenLevel(4, "level4");
    EXPECT_EQ(Sprite("barHARD"), "ui/tab_selected");
    EXPECT_FALSE(play.CanTap("barINSANE"));
    EXPECT_EQ(Selected().mode, STORYMODE::HARD);
    // The skin tells the difficulties apart: the same SWORD enemy wears SILVER on HARD and NONE on
    // NORMAL.
    EXPECT_EQ(Sprite("enemy_SWORD/avatar/frame/thumnail"),
              SkinData::GetEnemyAvatarUnit(UnitType::SWORD, UnitSkin::SILVER));
    EXPECT_EQ(Count(Selected().winRewards, REWARDTYPE::SKINSHARD), 1);

    Play("tap barNORMAL");
    EXPECT_EQ(Selected().mode, STORYMODE::NORMAL);
    EXPECT_EQ(Sprite("enemy_SWORD/avatar/frame/thumnail"),
              SkinData::GetEnemyAvatarUnit(UnitType::SWORD, UnitSkin::NONE));
    EXPECT_EQ(Count(Selected().winRewards, REWARDTYPE::BOOSTER), 0) << "level 4 was won on NORMAL";
    EXPECT_EQ(Count(Selected().winRewards, REWARDTYPE::GOLD), 1);
    // A unit the level lacks keeps its slot, with a caption in place of the avatar.
    EXPECT_FALSE(play.IsShown("enemy_GIANT/avatar"));
    EXPECT_EQ(play.Widget("enemy_GIANT/notAllowed/caption").text, "Not allowed");
}

TEST_F(ConfirmPopupTest, FourRewardsScrollAndThreeStandStill) {
    // Looks the widget up at each call, because the popup is closed and opened again between the
    // two checks.
    const auto scrolls = [this] { return dynamic_cast<ScrollView&>(*play.Widget("scrollRect").widget).CanMove(); };
    OpenLevel(4, "level5");
    // The reward count is asserted first, since the scrolling checks mean nothing with another
    // number of rewards.
    ASSERT_EQ(Selected().winRewards.size(), 4u);
    EXPECT_FLOAT_EQ(play.Widget("rewardsRect").widget->Size().x, 628);
    EXPECT_TRUE(scrolls());

    Play("tap btnClose \n wait 1 \n press level4/button \n wait 0.5");
    ASSERT_EQ(Selected().winRewards.size(), 3u);
    EXPECT_FALSE(scrolls());
}

TEST_F(ConfirmPopupTest, TheTutorialLevelsAreNotPlayedAgainOnNormal) {
    OpenLevel(4, "level1");
    // The tap is refused: HARD stays selected and a message gives the reason.
    Play("tap barNORMAL\nwait 0.2");
    EXPECT_EQ(Sprite("barHARD"), "ui/tab_selected");
    EXPECT_EQ(Selected().mode, STORYMODE::HARD);
    EXPECT_THAT(play.Widget("message").text, testing::HasSubstr("finished this lesson"));
}

TEST_F(ConfirmPopupTest, TheAdvantageIsGivenOnlyForAWholeVideo) {
    OpenLevel(4, "level5");
    EXPECT_TRUE(play.IsShown("bossBanner"));
    // Closing the video early must leave the key unset and the player on the map; only the second
    // run, ended by btnContinue, sets it to 1 and starts the battle.
    Play(R"(tap buttonVideo
            press btnCloseAd
            press buttonComfirm
            expect key watch_video_confirm == null)");
    EXPECT_EQ(play.Scene(), "ChapterSelect");
    Play(R"(press buttonVideo
            press btnContinue
            wait 0.1
            expect key watch_video_confirm == 1
            until scene GameLanscape)");
    EXPECT_EQ(BossData::Instance().CurrentBoss(), "units/BossL5");
}

TEST_F(ConfirmPopupTest, TheOtherScreensAreNeverPointedAtAClosedPopup) {
    OpenLevel(4, "level5");
    EXPECT_TRUE(PopupManager::Instance().popupConfirm);
    Play("tap btnClose\nwait 1");
    EXPECT_FALSE(PopupManager::Instance().popupConfirm);
    EXPECT_FALSE(ChapterData::Instance().SelectedLevel);
    EXPECT_TRUE(BossData::Instance().CurrentBoss().empty());

    // The upgrade screen hides the popup while it is open and shows it again after.
    Play("press level4/button\nwait 0.5\ntap buttonUpgradeObj\nwait 1");
    // Hidden is not closed: popupConfirm must still point at the popup here, or there would be
    // nothing to show again.
    EXPECT_EQ(PopupManager::Instance().popupConfirm->GetNode().alpha, 0);
    Play("tap UpgradeUIManager/btnClose\nwait 1");
    EXPECT_EQ(PopupManager::Instance().popupConfirm->GetNode().alpha, 1);
    Play("tap buttonPlayObj\nuntil scene GameLanscape");
    EXPECT_FALSE(PopupManager::Instance().popupConfirm);
}

TEST_F(ConfirmPopupTest, TheLessonHandPointsAtPlayAtEveryShape) {
    OpenLevel(1, "level2", R"({"1":[{"levelId":1,"star":1}]})");
    // The shapes are 4:3, 7:3 and 16:9. The last one stays in force for the tap checks after the
    // loop.
    for (const Vec2 window : {Vec2{960, 720}, Vec2{1680, 720}, Vec2{1280, 720}}) {
        The<Screen>().size = window;
        play.Wait(0.2);
        // The hand's position is in canvas units and the button's rect in screen units, so it is
        // converted before the two are compared.
        const Vec2 tip = CanvasToScreen(play.Widget("handObj").widget->CanvasPosition());
        EXPECT_TRUE(play.Widget("buttonPlayObj").rect.Contains(tip)) << "at a width of " << window.x;
    }
    EXPECT_TRUE(play.CanTap("buttonPlayObj"));
    EXPECT_FALSE(play.CanTap("buttonUpgradeObj"));
    EXPECT_FALSE(play.CanTap("btnClose"));
}

}  // namespace
}  // namespace game
