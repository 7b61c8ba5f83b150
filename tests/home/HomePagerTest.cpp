/*
 * Opens the paged home screen and moves between its five panels by tabs and swipes. Tab and panel
 * share one index from 0 to 4, and the tests check that the pager, the selected tab and the
 * visible buttons agree after each move. A move takes time, so the end state is read only after a
 * wait.
 */
#include "engine/ui/widgets/ScrollView.h"
#include "home/older/pager/HomeScreenManager.h"
#include "home/older/pager/MenuBar.h"
#include "home/older/pager/SnapPager.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "support/GameTest.h"

namespace game {
namespace {

// Each test begins at level 12 with the paged home screen open and settled.
class HomePagerTest : public GameTest {
protected:
    void SetUp() override {
        Saved().SetInt("highest_level", 12);
        Start();
        Play("open HomePaged\nwait 1");
    }

    static HomeScreenManager& Home() { return HomeScreenManager::Instance(); }
    // Gives -1 when no tab is selected and -2 when several are, so that a comparison with a real
    // index also proves the selection is unique.
    static int SelectedTab() {
        int selected = -1;
        for (const MenuTabButton* tab : Home().Bar().Buttons())
            if (tab->isSelected) selected = selected == -1 ? tab->GetButtonID() : -2;  // -2: more than one
        return selected;
    }
};

// Panel 2 is the middle one, so both arrows show. At panel 0 there is nothing to the left and at
// panel 4 nothing to the right, and the arrow on that side hides.
TEST_F(HomePagerTest, ItOpensOnTheBattlePanelAndTheTabsLeadToTheOthers) {
    EXPECT_EQ(Home().Pager().Current(), 2);
    EXPECT_EQ(SelectedTab(), 2);
    Play(R"(expect shown leftArrow
            expect shown rightArrow
            expect shown arrows
            expect hidden btnCheats
            expect shown btnCampaign)");

    Play("tap tab0\nwait 1\nexpect hidden leftArrow\nexpect shown rightArrow\nexpect shown btnTechnology");
    EXPECT_EQ(Home().Pager().Current(), 0);
    EXPECT_EQ(Home().currentHomeScreenID, 0);
    EXPECT_EQ(SelectedTab(), 0);

    Play("tap tab4\nwait 1\nexpect shown leftArrow\nexpect hidden rightArrow\nexpect shown btnRanking");
    EXPECT_EQ(SelectedTab(), 4);
}

TEST_F(HomePagerTest, ASwipeSettlesOnTheNextPanelAndMovesTheTab) {
    // Dragging 400 to the left brings in the next panel, 60 is too short to leave the current one,
    // and 300 to the right leads back.
    Play("drag 1100 400 700 400\nwait 1");
    EXPECT_EQ(Home().Pager().Current(), 3);
    EXPECT_EQ(SelectedTab(), 3);
    Play("drag 500 400 560 400\nwait 1");
    EXPECT_EQ(Home().Pager().Current(), 3) << "a short drag falls back";
    Play("drag 700 400 1000 400\nwait 1");
    EXPECT_EQ(Home().Pager().Current(), 2);
    EXPECT_EQ(SelectedTab(), 2);
}

// The shown type survives a tap on the tab that is already open. Only leaving for another panel
// and coming back resets it from MAGE to GOAL.
TEST_F(HomePagerTest, TheUpgradeTabAlwaysOpensOnTheStatue) {
    Play("tap tab3\nwait 1\ntap tabMAGE\nwait 0.5");
    EXPECT_EQ(Home().Get<UpgradeInfo>("upgradeBody").ShownType(), UnitType::MAGE);
    Play("tap tab3\nwait 0.5");
    EXPECT_EQ(Home().Get<UpgradeInfo>("upgradeBody").ShownType(), UnitType::MAGE) << "the open tab ignores a tap";
    Play("tap tab1\nwait 1\ntap tab3\nwait 1");
    EXPECT_EQ(Home().Get<UpgradeInfo>("upgradeBody").ShownType(), UnitType::GOAL);
}

TEST_F(HomePagerTest, TheDailyGiftButtonStandsWhileTheGiftIsDueAndTheBattlePanelLeadsToTheCampaign) {
    Play("expect shown btnDailyGift\ntap btnDailyGift\nuntil popup PopupDailyGift");
    // These values go into the save before the second Start, so that the game comes up with the
    // gift already taken.
    Saved().SetInt("daily_gift", 2);
    Saved().SetInt("take_daily", 0);
    Saved().SetInt("last_daily_gift", 5);  // today's is taken
    Start();
    Play(R"(open HomePaged
            wait 1
            expect hidden btnDailyGift
            tap btnCampaign
            until scene ChapterSelect)");
}

// A tab slides the panels across, from the one shown to its own, rather than standing still and then jumping.
TEST_F(HomePagerTest, ATabSlidesThePanelsAcrossToItsOwn) {
    const auto& scroll = Home().Pager().GetNode().Get<ScrollView>();
    const float from = scroll.Position();
    // A tenth of a second is meant to fall within the slide. A pager that jumped would then stand
    // at the start or at the end, and one of the strict comparisons below would fail.
    Play("tap tab3\nwait 0.1");
    const float partway = scroll.Position();
    Play("wait 1");
    const float to = scroll.Position();
    EXPECT_GT(to, from);
    EXPECT_GT(partway, from);
    EXPECT_LT(partway, to);
}

}  // namespace
}  // namespace game
