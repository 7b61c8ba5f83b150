/*
 * Plays the older lessons from their first board to the flags they leave in the save. A lesson
 * holds the battle or its buttons until the player does what it asks, so the scripts have to tap,
 * pay and wait in the lesson's own order. The tests then check the step reached, the orders and
 * units counted, and which unlock flag has been written by that point.
 */
#include "battle/GameManager.h"
#include "battle/camera/ScreenMngr.h"
#include "battle_ui/powerups/PowerupData.h"
#include "home/older/tutorials/TutorialMiner.h"
#include "home/tutorials/GameUITutorial.h"
#include "support/GameTest.h"
#include "units/base/UnitBase.h"

namespace game {
namespace {

// A player who has the swordmen, on the battle of a lesson, past its level message.
class OlderTutorialsTest : public GameTest {
protected:
    // Saves the level before Start, then waits for the level message and dismisses it, since
    // nothing of the lesson can be reached before that.
    void Enter(std::string_view scene) {
        Saved().SetInt("highest_level", 3);
        Start();
        Play(fmt::format("open {}\nuntil widget btnUnderstood\ntap btnUnderstood\nwait 1", scene));
    }

    // Raises the event for a hit on the statue directly, so that the lesson starts without a
    // fight.
    static void Hit() { GameUITutorial::Instance().EvtGoalGetHIt.Raise(); }
    // The journal as plain text, for looking up the name of a reported step.
    std::string Reports() { return Play("journal").dump(); }
};

TEST_F(OlderTutorialsTest, TheMinerLessonWalksFromTheMineToTheAttack) {
    Enter("TutMiner");
    // The lesson has no singleton and is looked up in the open scene; front() relies on there
    // being one.
    TutorialMiner& lesson = *World::Current().Scene().FindAll<TutorialMiner>().front();
    EXPECT_EQ(lesson.step, 1);
    EXPECT_EQ(TimeScale(), 0) << "the board holds the battle";
    EXPECT_THAT(Reports(), testing::HasSubstr("TutMiner"));

    // The fourth miner is ordered only after a wait of 12 seconds, which leaves time for more gold
    // to come in.
    Play("tap btnOk\nwait 0.5\ntap trainMINER\ntap trainMINER\ntap trainMINER\nwait 12\ntap trainMINER\nwait 8");
    EXPECT_EQ(lesson.Orders().at(UnitType::MINER), 4);
    EXPECT_EQ(lesson.step, 4);
    Play("expect text boardObj/tvTutoName == \"TRAIN YOUR TROOPS!\"\ntap btnOk\nwait 0.5");
    // Gold comes in slowly: the lesson counts only the orders that it can pay for.
    for (int order = 0; order < 16 && lesson.Spawns().at(UnitType::SWORD) < 8; ++order) Play("tap trainSWORD\nwait 4");
    Play("wait 2");
    EXPECT_EQ(lesson.Spawns().at(UnitType::SWORD), 8);
    EXPECT_EQ(lesson.step, 7);
    // The unlock flag must not be there yet; it is written only with the attack in the last step.
    EXPECT_FALSE(Saved().HasKey("unlockTut1"));

    Play("tap btnOk\nwait 0.5\ntap attackButton\nwait 0.5");
    EXPECT_EQ(lesson.step, 9);
    EXPECT_EQ(Saved().GetInt("unlockTut1"), 1);
    EXPECT_EQ(Saved().GetInt("FIRST_TIME_OPEN"), 1);
    EXPECT_GT(TimeScale(), 0);
    // After the attack order the camera follows a swordman.
    EXPECT_EQ(ScreenMngr::Instance().followObj->type, UnitType::SWORD);
}

TEST_F(OlderTutorialsTest, TheEliteArrivesAlsoWhenNoneIsOwned) {
    for (const int owned : {0, 2}) {
        // Clears the stock left by the previous round, so that both rounds begin alike before the
        // amount is set.
        Saved().SetString("POWERUP_DATA", "");
        Enter("TutLevel2");
        Powerup& elite = *PowerupData::Instance().GetData(ToInt(PowerupName::SummonTheElite));
        elite.SetAmount(owned);
        // The amount is set before the hit, so the lesson already finds it when it begins.
        Hit();
        Play(R"(wait 0.5
                expect shown step1
                tap step1/btnOk
                tap step2/btnOk
                journal
                tap step3/btnElite
                wait 3
                expect shown step4)");
        // With 2 owned, one is spent and 1 remains. With none owned the elite still comes, and the
        // amount stays at 0 instead of falling to -1.
        EXPECT_EQ(elite.Amount(), std::max(owned - 1, 0)) << owned;
        Play("tap step4/btnOk\ntap step5/btnAttack\nwait 0.5\nexpect hidden mask");
        EXPECT_EQ(Saved().GetInt("unlockTut3"), 1);
        EXPECT_TRUE(GameManager::Instance().isPlaying());
        EXPECT_THAT(Reports(), testing::HasSubstr("TutBooster_Step_5"));
    }
}

TEST_F(OlderTutorialsTest, TheLandscapeLessonTrainsThroughItsPanelsAndGivesTheOrdersBack) {
    Enter("TutLevel1");
    // The attack button stays blocked while the lesson is still training; its mask lifts only
    // after the second order.
    Play(R"(tap step1/btnOk
            tap step2/btnTrain
            wait 1
            expect text step2/tmpMinner == "3"
            expect blocked attackButton
            tap step2/btnTrain
            wait 1
            expect hidden mask
            until widget step3/btnOk 30
            tap step3/btnOk)");
    // Eight taps are made a second apart, but a tap without enough gold gives no swordman.
    for (int tap = 0; tap < 8; ++tap) Play("wait 1\ntap step4/btnTrain");
    Play("wait 1\nexpect hidden mask");
    // Taps that the gold could not pay for are made up from the train bar; the eighth swordman calls the attack.
    for (int tap = 0; tap < 12 && !play.CanTap("step5/btnOk"); ++tap) Play("tap trainSWORD\nwait 5");
    // The lesson shows both the attack and the retreat button once the attack has been ordered.
    Play(R"(until widget step5/btnOk 20
            tap step5/btnOk
            tap step6/btnAttack
            wait 0.5
            expect shown attackButton
            expect shown retreatButton
            until widget step7/btnOk 5
            tap step7/btnOk
            expect hidden step7)");
    EXPECT_EQ(Saved().GetInt("unlockTut1"), 1);
    // After the lesson the retreat button must reach the army again.
    Play("tap retreatButton\nbattle\nexpect player.order == \"RETREAT\"");
}

TEST_F(OlderTutorialsTest, AnUnfinishedMiniMapLessonHasLeftItsFlag) {
    Enter("TutMiniMap");
    Play("expect shown popup/objectStept1\nexpect text popup/tmpTitle == \"MINI MAP\"");
    // The flag is already saved while the first board is still open, so leaving now would count
    // the lesson as seen.
    EXPECT_EQ(Saved().GetInt("unlockTut4"), 1);
    const float before = ScreenMngr::Instance().CameraX();
    Play("tap popup/objectStept1/btnOk\ntap btnGo\nwait 2\nexpect hidden popup");
    // Going to the enemy moves the camera right by more than 10 units from where it stood before
    // the tap.
    EXPECT_GT(ScreenMngr::Instance().CameraX(), before + 10) << "the camera is far towards the enemy";
}

TEST_F(OlderTutorialsTest, TheUpgradeHintLeavesItsFlagsAtOnce) {
    // A count left from earlier, so that the reset to 0 below is visible.
    Saved().SetInt("suportTut5", 3);
    Start();
    Play("open TutUpgrade\nwait 1");
    // Both flags are in place before the hint is dismissed.
    EXPECT_EQ(Saved().GetInt("unlockTut5"), 1);
    EXPECT_EQ(Saved().GetInt("suportTut5"), 0);
    Play("tap TutorialUpgradeLanscape/btnOk\nwait 0.5\nexpect hidden TutorialUpgradeLanscape/btnOk");
}

}  // namespace
}  // namespace game
