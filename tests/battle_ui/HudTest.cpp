/*
 * Drives the battle HUD as a player would, through taps on named widgets, and compares what it
 * shows with the state of the battle. A test first adjusts the saved values or the level, then
 * starts a battle with Fight() or Enter(), as the battle is built from them. After that it acts
 * through scripts or directly on units and managers, lets simulated time pass, and reads texts,
 * visibility and results.
 */
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/hud/LevelNotice.h"
#include "battle_ui/hud/PlayerUnitOrderBoardUI.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/player/PlayerData.h"
#include "home/tutorials/GameUITutorial.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using enum PLAYER_STATUS;

class HudTest : public BattleTest {
protected:
    std::string Text(std::string_view widget) { return play.Widget(widget).text; }
    int Number(std::string_view widget) { return ParseInt(Text(widget)).value(); }

    // Raises the countdown event directly, so thousands of seconds can be counted without
    // simulating the battle in between.
    static void Ticks(int count) {
        for (int i = 0; i < count; ++i) GlobalSetting::Instance().EvtCounttime.Raise();
    }
};

TEST_F(HudTest, EachContextHasItsButtons) {
    // Pause and quit exclude each other: a context without the pause button shows the quit button
    // in its place. The help button stays hidden in all four, since the player here is not a new
    // one.
    const struct {
        PLAYER_STATUS status;
        bool pause, speed;
    } cases[]{{PLAYING_STORY, true, true},
              {PLAYING_ENDLESS, true, true},
              {PLAYING_DAILY_COMBAT, false, true},
              {PLAYING_PVP, false, false}};
    for (const auto& [status, pause, speed] : cases) {
        SCOPED_TRACE(EnumName(status));
        Enter(status);
        EXPECT_EQ(play.IsShown("buttonPause"), pause);
        EXPECT_EQ(play.IsShown("buttonQuit"), !pause);
        EXPECT_EQ(play.IsShown("btnSuport"), speed);
        EXPECT_FALSE(play.IsShown("btnHelp"));
    }
}

TEST_F(HudTest, ANewPlayerHasHelpButNoPowerUps) {
    // Both saved values have to change before Fight(), because the HUD decides what a new player
    // sees when the battle starts.
    Saved().SetInt(PlayerData::KEY_HIGHEST_LEVEL, 0);
    Saved().DeleteKey("TUTORIAL_BOOSTER");
    Fight();
    // Help stops time, so the script waits until its button is gone before the test asks whether
    // play has resumed.
    Play(R"(expect hidden panelTopRightObj
            tap btnSwicth
            expect shown unitLayout
            expect blocked trainARCHER
            tap btnHelp
            wait 1
            state
            expect timeScale == 0
            press btnUnderstood
            until gone btnUnderstood)");
    EXPECT_TRUE(Game().isPlaying());
}

TEST_F(HudTest, OnlyOpeningThePowerUpsIsAnnounced) {
    Fight();
    int openings = 0;
    GameUITutorial::Instance().EvtCallBooster.Subscribe(Game(), [&] { ++openings; });
    // The first tap swaps the unit cards for the power-ups and the second swaps them back, so two
    // taps must raise the event once.
    Play("tap btnSwicth \n expect hidden unitLayout \n tap btnSwicth \n expect shown unitLayout");
    EXPECT_EQ(openings, 1);
}

TEST_F(HudTest, TheClockCountsOnlyPlayAndDoesNotCapItsMinutes) {
    Fight();
    GameUIManager::Instance().Init();
    // 4500 ticks are 75 minutes of 60 seconds, shown as "75:00" with no hour part. The 7 ticks
    // after play stops must change neither the text nor playingTime.
    Ticks(4500);
    Game().SetPlaying(false);
    Ticks(7);
    EXPECT_EQ(Text("tvTime"), "75:00");
    EXPECT_EQ(Game().playingTime, 4500);
}

TEST_F(HudTest, EveryOneOfSeveralQuickTapsTrains) {
    Fight();
    Play(R"(expect hidden trainSWORD/unitCount
            tap trainSWORD
            tap trainSWORD
            tap trainSWORD
            wait 0.4
            expect text trainSWORD/unitCount/txtUnitCount == "3"
            expect text supplyText == "3/50")");
    // The three taps come faster than the card's tap animation ends, so an overlap must not leave
    // the card at a wrong size.
    EXPECT_EQ(GameUIManager::Instance().Child("trainSWORD").scale, Vec2{1});
}

TEST_F(HudTest, AKindWithAnOrderOfItsOwnWearsABadgeUntilTheArmyGetsOne) {
    Fight();
    // The second argument of Place() tells the side: false is the player's, true the enemy's. The
    // order given on this board goes to the swordmen as a kind, while the army's globalOrder stays
    // DEFEND, and that difference is what the badge marks.
    PlayerUnitOrderBoardUI::Instance().Show(Place(UnitType::SWORD, false, -11));
    Play(R"(expect hidden btnSuicide
            expect hidden trainSWORD/orderObj
            tap content/attack
            expect shown trainSWORD/orderObj
            expect hidden trainARCHER/orderObj)");
    EXPECT_TRUE(PlayerSide().HasOrder(UnitType::SWORD, GlobalOrder::ATTACK));
    EXPECT_EQ(PlayerSide().globalOrder, GlobalOrder::DEFEND);
    // An order to the whole army replaces the kind's own, so the badge goes.
    Play("tap retreatButton \n expect hidden trainSWORD/orderObj");
}

TEST_F(HudTest, TheSacrificeTakesOnlyTheMinerThatWasTapped) {
    Fight();
    UnitBase& first = Place(UnitType::MINER, false, -14);
    PlayerUnitOrderBoardUI::Instance().Show(first);
    // The miner dies while the board still points at him. Units are pooled, so the next miner
    // placed is the same object with a new life, and comparing addresses could not tell the two
    // apart.
    Strike(first, 1000);
    play.Wait(5);
    UnitBase& second = Place(UnitType::MINER, false, -14);
    // Without the reuse the rest would pass without proving anything, hence an assertion that
    // stops the test.
    ASSERT_EQ(&first, &second) << "the pool should have reused him";
    Play("expect hidden content/attack \n tap btnSuicide");
    EXPECT_TRUE(second.live);

    // Once the board is opened for the second life, the same tap does kill him.
    PlayerUnitOrderBoardUI::Instance().Show(second);
    Play("tap btnSuicide \n expect hidden orderBoard/content");
    EXPECT_FALSE(second.live);
}

TEST_F(HudTest, ThePeaceCountsDownAndMakesWayForTheWaves) {
    level.levelType = LevelType::kSurvival2;
    level.waveNumber = 3;
    level.enemyStartUnits = {{.type = UnitType::SWORD, .amount = 1}};
    Fight();
    // 90 seconds read as "01:30". When they have run out the notice still stands for a moment, and
    // the wave counter appears after it has gone, starting at 1 of the 3 waves.
    GameUIManager::Instance().notice->SetNotice(NOTICE_TYPE::TIME_ATTACK, 90);
    EXPECT_EQ(Text("tvNotice"), "Attack in\n01:30");
    play.Wait(90);
    Play(
        "expect shown notice \n expect hidden waveObj \n wait 4 \n expect hidden notice \n expect text tvWave == "
        "\"1/3\"");
}

TEST_F(HudTest, TheEndlessBarsFollowBothSidesHealth) {
    level.enemyStartUnits = {{.type = UnitType::SWORD, .amount = 2}};
    level.levelType = LevelType::kSurvival2;
    Fight(PLAYING_ENDLESS);
    const int ours = Number("tvPlayerStatueHP");
    const int theirs = Number("tvEnemyHP");
    EXPECT_EQ(ours, Game().playerGoal->healthMax);
    // Each bar shows a sum over its side: here two swordmen of equal full health.
    EXPECT_EQ(theirs, 2 * Game().enemyUnitList[0]->healthMax);

    UnitBase& recruit = Place(UnitType::SPEAR, false, -12);
    Strike(recruit, 50);
    Strike(*Game().enemyUnitList[0], 30);
    play.Step();
    // The recruit joins the player's sum with the health left after the strike, cut to a whole
    // number as the label shows it.
    EXPECT_EQ(Number("tvPlayerStatueHP"), ours + TruncateToInt(recruit.health));
    EXPECT_EQ(Number("tvEnemyHP"), theirs - 30);
}

TEST_F(HudTest, ThePowerLabelFinishesOneCountBeforeTheNext) {
    Fight();
    const auto upgrade = [](int level) {
        UnitUpgrade::Instance().SetLevel(UnitType::SWORD, level);
        GlobalEventManager::UpdatePowerScore();
        return RoundToInt(PlayerData::Instance().POWER());
    };
    const int first = upgrade(5);
    // The second upgrade comes while the label is still counting up to the first score. The label
    // must then jump to the first score and count on from there, reaching the second within 1.2
    // seconds.
    const int second = upgrade(20);
    EXPECT_EQ(Number("powerText"), first);
    play.Wait(1.2);
    EXPECT_EQ(Number("powerText"), second);
}

// In every mode that asks before it lets the player leave, the battle waits for the answer: its clock stands and a
// statue about to fall stands too.
TEST_F(HudTest, TheBattleStandsStillUnderTheQuitQuestion) {
    level.time = 600;
    for (const PLAYER_STATUS status : {PLAYING_PVP, PLAYING_CONQUER, PLAYING_TOURNAMENT, PLAYING_DAILY_COMBAT}) {
        SCOPED_TRACE(EnumName(status));
        Fight(status);
        Goal& statue = *Game().playerGoal;
        // The statue is left with hardly any health and four attackers beside it, so it would fall
        // within the ten seconds below if the battle were still running.
        Strike(statue, statue.health - 1);
        for (int i = 0; i < 4; ++i) Place(UnitType::SWORD, true, -12);  // beside our statue
        EnemySide().SetGlobalOrder(GlobalOrder::ATTACK);
        Play("tap buttonQuit \n until popup PopupNotificationWarning");
        // The clock is read after the popup is up, since it still runs until then.
        const int clock = Game().remainTime;
        play.Wait(10);
        EXPECT_EQ(Game().remainTime, clock);
        EXPECT_EQ(Game().gameResult(), GameResult::NONE);
        EXPECT_EQ(TimeScale(), 0);
        Play("press btnNo \n wait 0.5");
        EXPECT_TRUE(Game().isPlaying());
        EXPECT_EQ(TimeScale(), 1);
    }
}

TEST_F(HudTest, QuittingAMatchLosesItAndCannotUndoAWin) {
    Fight(PLAYING_PVP);
    Play("tap buttonQuit \n press btnNo \n wait 1");
    EXPECT_TRUE(Game().isPlaying());
    Play("tap buttonQuit \n press btnYes \n wait 1 \n expect blocked buttonQuit");
    EXPECT_EQ(Game().gameResult(), GameResult::LOSE);

    Fight(PLAYING_PVP);
    // The win arrives while the quit question is open. Answering yes afterwards must still lead to
    // the reward button, not turn the result into a loss.
    play.Tap("buttonQuit");
    Game().Win();
    Play("press btnYes \n until widget btnClaimRewardPvP");
    EXPECT_FALSE(Game().isPlaying());
}

}  // namespace
}  // namespace game
