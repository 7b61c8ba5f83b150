#include "battle/camera/ScreenMngr.h"
#include "battle_ui/hud/GameUIManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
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

    // The statue's figure and its health bar, in screen pixels.
    static Rect OnScreen(const Goal& statue) {
        const Node& node = statue.GetNode();
        const SpriteRenderer& bar = node.Child<SpriteRenderer>("barPivot/bg");
        const Rect figure = (FieldView() * node.WorldTransform()).Bounds(node.Get<Skeleton>().Bounds());
        return figure.Union((FieldView() * bar.GetNode().WorldTransform()).Bounds(bar.Area()));
    }

    // At each shape of the window from 4:3 to 21:9, the statue shows, and none of these lies over it. The camera stays
    // where it is, or, while the battle runs, comes as near to the statue as the field's end lets it.
    void ExpectInSightBeside(const Goal& statue, std::initializer_list<std::string_view> panels,
                             bool lookAtIt = false) {
        for (const Vec2 window : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1600, 900}, Vec2{2100, 900}}) {
            The<Screen>().size = window;
            if (lookAtIt) ScreenMngr::Instance().MoveToAPoint(statue.x);
            play.Wait(lookAtIt ? 1.2 : 0.1);
            const Rect shown = OnScreen(statue);
            ASSERT_TRUE(shown.Overlaps({Vec2{0}, window})) << "the statue is off the screen at " << window.x;
            for (const std::string_view panel : panels) {
                EXPECT_FALSE(play.Widget(panel).rect.Overlaps(shown)) << panel << " at " << window.x << "x" << window.y;
            }
        }
        The<Screen>().size = {1280, 720};
        play.Step();
    }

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

// The lesson board and the level's message stand beside the statue at home, and the board beside the enemy's statue
// once the field is dragged there, as the lesson asks, even with the statue in the middle of the screen.
TEST_F(BattleTutorialsTest, TheBoardAndTheMessageLeaveBothStatuesInSight) {
    FightLesson(1, "TUTORIAL_GAMEPLAY");
    Play("until widget handLeft \n tap btnHelp \n until widget btnUnderstood \n wait 1");
    ExpectInSightBeside(*Game().playerGoal, {"tutorialBoardMessage", "messageObj"});

    Play("press btnUnderstood \n until gone btnUnderstood");
    ExpectInSightBeside(*Game().enemyGoal, {"tutorialBoardMessage"}, true);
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
