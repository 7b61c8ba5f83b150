/*
 * Runs the guides that StoryIntro lays over a battle and checks that they hold the game, let it go
 * on and do not repeat. A saved key marks a lesson as done, so a test deletes it to make the
 * lesson due again.
 */
#include "foundation/AppConfig.h"
#include "home/tutorials/StoryIntro.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using Guides = BattleTest;

TEST_F(Guides, ThePowerupLessonOpensOnceHoweverOftenItIsAskedFor) {
    Saved().DeleteKey("TUTORIAL_BOOSTER");
    level.id = 3;
    Fight();
    // The attack button is used twice, yet one press of buttonBooster must be enough to clear the
    // lesson's button away.
    Play("press attackButton \n tap attackButton \n press buttonBooster \n wait 2 \n expect hidden buttonBooster");
    EXPECT_FALSE(Game().isPlaying());

    Play(R"(tap buttonCallElite
            tap buttonAttack
            wait 5
            expect hidden tutBooster
            expect key TUTORIAL_BOOSTER == 1
            journal
            expect entries has {"name": "tutorial_booster_attack"})");
    EXPECT_TRUE(Game().isPlaying());
    EXPECT_EQ(Game().GetPlayerTypeUnitList(UnitType::SPEAR).size(), 4);
}

TEST_F(Guides, TheHowToPlayPageHoldsTheGameUntilItIsUnderstood) {
    Fight();
    Play("press buttonPause \n press btnHelp \n until widget howToPlay/btnUnderstood");
    EXPECT_EQ(TimeScale(), 0);
    Play("tap howToPlay/btnUnderstood");
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(Game().isPlaying());
}

TEST_F(Guides, TheGiftOfGiantsComesOnceALevelAndTheDrillCountsSwordmen) {
    Fight();
    StoryIntro& guides = StoryIntro::Instance();
    guides.ShowSupportBoosterGiant(7);
    Play("press buttonBooster \n press buttonCallElite \n wait 3.5");
    // Asking again for the same level must neither stop the battle nor bring more giants: the
    // count stays at 3.
    guides.ShowSupportBoosterGiant(7);
    EXPECT_TRUE(Game().isPlaying());
    EXPECT_EQ(Game().GetPlayerTypeUnitList(UnitType::GIANT).size(), 3);

    Saved().DeleteKey("TUTORIAL_GAMEPLAY");
    // With the minimum lowered to 2, two taps on buttonTrain complete the drill.
    AppConfig::Instance().minSwordsmenNumberInL1 = 2;
    guides.ShowTutorialGameplay();
    Play("tap buttonTrain \n tap buttonTrain \n expect key TUTORIAL_GAMEPLAY == 1 \n tap tutorialButton");
    EXPECT_EQ(PlayerSide().globalOrder, GlobalOrder::ATTACK);
}

}  // namespace
}  // namespace game
