#include "battle_ui/hud/GameUIManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "foundation/player/PlayerData.h"
#include "home/tutorials/GameUITutorial.h"
#include "home/tutorials/NewTutorialRetreat.h"
#include "support/BattleTest.h"

namespace game {
namespace {

class BattleTutorialsTest : public BattleTest {
protected:
    void FightLesson(int levelId, const char* key) {
        Saved().SetInt(PlayerData::KEY_HIGHEST_LEVEL, levelId - 1);
        Saved().DeleteKey(key);
        level.id = levelId;
        Fight();
    }

    void Train(std::string_view button, int times) {
        for (int i = 0; i < times; ++i) play.Tap(button);
        play.Wait(0.2);
    }

    static int Trained(UnitType type) { return PlayerSide().unitsBuilt[type]; }

    void ExpectHandOn(std::string_view hand, std::string_view button) {
        play.Until([&] { return play.IsShown(hand); }, hand, 10);
        for (const Vec2 window : {Vec2{960, 720}, Vec2{1680, 720}, Vec2{1280, 720}}) {
            The<Screen>().size = window;
            play.Step();
            const Vec2 tip = CanvasToScreen(play.Widget(hand).widget->CanvasPosition());
            EXPECT_TRUE(play.Widget(button).rect.Contains(tip)) << button << " at a width of " << window.x;
        }
        EXPECT_TRUE(play.CanTap(button));
    }
};

TEST_F(BattleTutorialsTest, TheFirstBattleAsksForOneThingAtATime) {
    FightLesson(1, "TUTORIAL_GAMEPLAY");
    ExpectHandOn("handLeft", "trainMINER");
    EXPECT_FALSE(play.CanTap("attackButton"));
    Train("trainSWORD", 1);
    Train("trainMINER", 4);
    EXPECT_EQ(Trained(UnitType::SWORD), 0);
    EXPECT_EQ(Trained(UnitType::MINER), 3);

    PlayerSide().gold = 0;
    Play("until gone handLeft");
    ExpectHandOn("handLeft", "trainSWORD");
    EXPECT_NEAR(PlayerSide().gold, 1500, 60);  // and a little income

    // Reading the level's message again does not start the lessons over.
    Play("tap btnHelp \n press btnUnderstood \n wait 2");
    Train("trainMINER", 1);
    Train("trainSWORD", 12);
    EXPECT_EQ(Trained(UnitType::MINER), 3);
    EXPECT_EQ(Trained(UnitType::SWORD), 12);

    ExpectHandOn("handRight", "attackButton");
    Play("expect blocked defendButton \n tap attackButton \n until widget handSwipe \n until gone handSwipe \n wait 4");
    PlayerSide().gold = 500;
    Train("trainMINER", 1);
    EXPECT_EQ(Trained(UnitType::MINER), 4);
    EXPECT_FALSE(play.IsShown("tutorialBoardMessage"));
}

TEST_F(BattleTutorialsTest, TheSecondBattlePaysForTheDefenceThatItAskedForOnce) {
    FightLesson(2, "TUTORIAL_RETREAT");
    const auto goldFor = [&](std::string_view order) {
        PlayerSide().gold = 0;
        play.Tap(order);
        return PlayerSide().gold;
    };
    EXPECT_LT(goldFor("defendButton"), 1000);

    NewTutorialRetreat::Instance().ShowOrderRetreat();
    ExpectHandOn("handRight", "retreatButton");
    Play("expect blocked attackButton \n tap retreatButton \n until gone tutorialBoardMessage 2");

    NewTutorialRetreat::Instance().ShowOrderDefense();
    ExpectHandOn("handRight", "defendButton");
    EXPECT_GE(goldFor("defendButton"), 1000);
    EXPECT_LT(goldFor("defendButton"), 1000);
    Play("until gone tutorialBoardMessage 2");
}

TEST_F(BattleTutorialsTest, TheSpotlightLeavesOneControlFree) {
    Fight();
    GameUITutorial::Instance().ShowButtonSword();
    ExpectHandOn("spotlight/hand", "trainSWORD");
    Play(
        "expect blocked trainMINER \n expect blocked trainARCHER \n expect blocked attackButton \n expect blocked "
        "buttonPause");
    GameUITutorial::Instance().SetMaskOff();
    Play("tap attackButton");
}

}  // namespace
}  // namespace game
