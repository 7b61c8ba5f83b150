/*
 * Plays battles from entry to result and checks what ends them, what the result popup waits for,
 * and what the pause, speed, advantage and troop offers do on the way. Level settings go in before
 * Start, Enter or Fight, since the battle is built from them. Fight leads to a running battle,
 * whereas Enter stops earlier, at the intro. Time passes only through the play driver, so the
 * delays can be measured closely.
 */
#include "battle/camera/ScreenMngr.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/field/GoldPile.h"
#include "engine/audio/Audio.h"
#include "foundation/Const.h"
#include "home/story/ChapterData.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using enum GameResult;
using enum UnitType;

constexpr char kResultPopup[] = "PopupEndgameLandscape";

class BattleFlow : public BattleTest {
protected:
    // Runs the battle until it is over and returns the seconds that took, counted from the call
    // and not from the start of the battle.
    double UntilResult() {
        return play.Until([] { return Game().IsOver(); }, "a result");
    }
    double UntilPopup() {
        return play.Until([this] { return play.HasPopup(kResultPopup); }, "the result popup");
    }
};

TEST_F(BattleFlow, EachKindHasItsOwnFieldAndItsOwnEndOfTime) {
    // NONE in atTimeOut means that the battle goes on when the clock is at 0, and popupDelay then
    // has no meaning.
    struct Case {
        const char* kind;
        bool enemyStatue;
        int barricades;
        int piles;
        GameResult atTimeOut;
        double popupDelay;
    };
    // Survival is won by lasting, a rush is lost by it and PvP is tied. The popup follows a win
    // after 4 seconds, a loss after 3 and a tie after 1.
    const Case cases[] = {
        {"Survival 1", true, 4, 8, WIN, 4}, {"Survival 2", false, 4, 4, WIN, 4},   {"Rush Hour", true, 4, 8, LOSE, 3},
        {"PvP", true, 4, 8, TIE, 1},        {"Rush Hour 2", false, 4, 4, LOSE, 3}, {"Boss", false, 2, 4, NONE, 0},
        {"Combat", true, 4, 8, NONE, 0},    {"Normal", true, 4, 8, NONE, 0},
    };
    level.time = 8;
    level.enemyStartUnits = {{.type = SWORD, .amount = 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        level.levelType = c.kind;
        Start();
        // The row with a tie is the PvP one, and it needs the matching play status.
        Fight(c.atTimeOut == TIE ? PLAYER_STATUS::PLAYING_PVP : PLAYER_STATUS::PLAYING_STORY);
        EXPECT_EQ(Game().enemyGoal != nullptr, c.enemyStatue);
        EXPECT_EQ(std::ssize(Game().barricades), c.barricades);
        EXPECT_EQ(std::ssize(Game().goldPiles), c.piles);

        play.Until([] { return Game().remainTime == 0; }, "the end of time");
        EXPECT_EQ(Game().gameResult(), c.atTimeOut);
        EXPECT_EQ(Game().isPlaying(), c.atTimeOut == NONE);
        // Without a result no popup comes, and waiting for one would fail.
        if (Game().IsOver()) {
            EXPECT_NEAR(UntilPopup(), c.popupDelay, 0.05);
        }
    }
}

TEST_F(BattleFlow, AnArmyThatIsSentToAttackFellsTheStatueAndWins) {
    // Low enough for four swordmen to bring the statue down.
    level.enemyStatueHp = 300;
    Fight();
    for (int i = 0; i < 4; ++i) PlayerSide().TrainUnit(SWORD);
    PlayerSide().SetGlobalOrderAttack(true);
    UntilResult();
    EXPECT_EQ(Game().gameResult(), WIN);
    EXPECT_FALSE(Game().enemyGoal->live);
}

TEST_F(BattleFlow, TheFirstResultStands) {
    Fight();
    // The player's statue falls first, so the battle is lost. Whatever comes after, be it the
    // enemy statue's fall, a tie, a boss win or a pause, must leave that loss and the time scale
    // as they are.
    Strike(*Game().playerGoal, 1e6f);
    Strike(*Game().enemyGoal, 1e6f);
    Game().Tie();
    Game().WinWhenDefeatFinalBoss();
    Game().PauseGame();
    Game().ContinueGame();
    Game().StartUnitAction();
    EXPECT_EQ(Game().gameResult(), LOSE);
    EXPECT_FALSE(Game().isPlaying());
    EXPECT_EQ(TimeScale(), 1);
    // 3 seconds is the delay of a loss, so the later calls have not swapped the popup's timing
    // either.
    EXPECT_NEAR(UntilPopup(), 3, 0.05);
}

TEST_F(BattleFlow, TheSameSeedGivesTheSameBattle) {
    level.aiType = ToInt(AIType::RANDOM);
    level.startMiner = 2;
    level.enemyMinerLimit = 3;
    level.enemyGoldExtra = 30;
    const auto fight = [&](std::uint32_t seed) {
        Start();
        // Start makes the world, so the seeds go in after it, and before Fight, where the first
        // draws may happen.
        World::Current().rules = Random(seed);
        World::Current().cosmetic = Random(static_cast<std::uint32_t>(play.Elapsed()));  // must not matter
        Fight();
        PlayerSide().AddGold(3000);
        for (const UnitType type : kFighterTypes) PlayerSide().TrainUnit(type);
        PlayerSide().SetGlobalOrderAttack(true);
        play.Wait(25);
        return DescribeBattle();
    };
    const Json first = fight(7);
    // Has to stand before the next fight, which replaces the battle being asked about. It shows
    // that the enemy really bought something in the 25 seconds compared.
    EXPECT_GT(EnemySide().unitNumber[MINER], 0);
    EXPECT_EQ(fight(7), first);
    // Guards against a description too coarse to tell two battles apart.
    EXPECT_NE(fight(8), first);
}

TEST_F(BattleFlow, WithoutAPlayableLevelItGoesHomeAndWithoutASelectionTheStoryBegins) {
    // Gives the home scene something to load, as the battle sends the player there.
    files.Write("Templates/scenes/HomeLanscape.json", "{}");
    Saved().SetInt(Const::WATCH_VIDEO_CONFIRM, 1);
    const Log::Capture log;
    level = Level();
    Enter();
    EXPECT_EQ(play.Scene(), Const::SCENE_HOME);
    EXPECT_TRUE(log.Contains("no playable level"));
    // The paid advantage is not used up by a battle that never began.
    EXPECT_EQ(Saved().GetInt(Const::WATCH_VIDEO_CONFIRM), 1);

    ASSERT_FALSE(ChapterData::Instance().SelectedLevel);
    LoadScene(Const::SCENE_GAME);
    play.Step(2);
    EXPECT_EQ(Game().level->id, 1);
}

TEST_F(BattleFlow, TheSpeedButtonDoesNotEndAPause) {
    Fight();
    Game().PauseGame();
    // The speed is switched while time stands still. The label already offers the way back to 1X,
    // but the new speed takes effect only when the game goes on.
    Game().OnX2SpeedClick();
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(play.Widget("tvBtnSuport").text, "1X");
    Game().ContinueGame();
    EXPECT_EQ(TimeScale(), 2);
    play.Tap("btnSuport");
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(BattleFlow, AnAdvantageIsPaidOnceWithOrWithoutALevelMessage) {
    for (const PLAYER_STATUS status : {PLAYER_STATUS::PLAYING_STORY, PLAYER_STATUS::PLAYING_DAILY_COMBAT}) {
        SCOPED_TRACE(EnumName(status));
        // The flag is set anew for each round because entering the battle uses it up.
        Saved().SetInt(Const::WATCH_VIDEO_CONFIRM, 1);
        Enter(status);
        EXPECT_EQ(Saved().GetInt(Const::WATCH_VIDEO_CONFIRM), 0);
        // The tolerance leaves room for a little income on top of the advantage.
        EXPECT_NEAR(PlayerSide().gold, 1500, 5);
        EXPECT_EQ(PlayerSide().population, 60);
        play.Wait(3);
        // Gold and supply are there from the start, but the ten swordmen wait for the intro to
        // end.
        EXPECT_EQ(PlayerSide().unitNumber[SWORD], 0);
        PassIntro(play);
        // Asking a second time must not bring another ten.
        PlayerSide().CheckAdvantage();
        play.Wait(5);
        EXPECT_EQ(PlayerSide().unitNumber[SWORD], 10);
    }
}

TEST_F(BattleFlow, TheTroopsThatArriveAreThoseFirstOffered) {
    Fight(PLAYER_STATUS::PLAYING_DAILY_COMBAT);
    Place(SWORD, true, 12);
    Game().CheckInstantTroops();
    // Kept from the first offer. The giant and the ten further checks below change the field, yet
    // these are the type and the number that must arrive.
    const UnitType offered = Game().instantTroopsType;
    const int count = Game().instantTroopsValue;
    EXPECT_THAT(offered, testing::AnyOf(SWORD, SPEAR, GIANT));

    Place(GIANT, true, 12);
    for (int i = 0; i < 10; ++i) Game().CheckInstantTroops();
    int calls = 0;
    The<Audio>().played.Subscribe(Game(),
                                  [&](const std::string& clip) { calls += clip == EnemyControl::reinforceClip; });
    Game().InstantTroopsActive();
    EXPECT_EQ(calls, 2);  // the portal's and the troops' own
    play.Wait(4);
    const auto arrived = Game().GetPlayerTypeUnitList(offered);
    // Asserted, because front() on an empty list would be undefined.
    ASSERT_EQ(std::ssize(arrived), count);
    EXPECT_EQ(arrived.front()->unitSkin, UnitSkin::GOLD);
}

TEST_F(BattleFlow, EndlessSkinsGoByKindAndFallBackToTheLevels) {
    level.levelType = LevelType::kSurvival2;
    level.enemySkin = "bone";
    // One skin for three kinds of unit: the swordman gets it, while the giant and the miner have
    // no entry and take the level's bone.
    level.listUnitSkins = {UnitSkin::FIRE};
    level.enemyStartUnits = {{.type = SWORD, .amount = 1}, {.type = GIANT, .amount = 1}, {.type = MINER, .amount = 1}};
    Fight(PLAYER_STATUS::PLAYING_ENDLESS);
    std::vector<UnitSkin> skins;
    for (const UnitBase* unit : Game().enemyUnitList) skins.push_back(unit->unitSkin);
    // The order matters here, as units enter the list in the order of enemyStartUnits.
    EXPECT_THAT(skins, testing::ElementsAre(UnitSkin::FIRE, UnitSkin::BONE, UnitSkin::BONE));
    EXPECT_THAT(Game().barricades, testing::IsEmpty());
    play.Tap("trainSWORD");
    // The miner's button is pressed by its place on the screen, and no miner comes of it.
    play.Tap(play.Widget("trainMINER").rect.Centre());
    play.Wait(0.5);
    EXPECT_EQ(PlayerSide().unitNumber[SWORD], 1);
    EXPECT_EQ(PlayerSide().unitNumber[MINER], 0);

    WipeOut(true);
    // With no further wave to come, the battle ends 1.5 seconds after the last enemy falls.
    EXPECT_NEAR(UntilResult(), 1.5, 0.05);
}

}  // namespace
}  // namespace game
