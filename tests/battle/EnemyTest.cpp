/*
 * Checks the computer opponent: what it buys, which order it gives, how its waves follow and which
 * tactics it draws. The level and the data files are set up first, as entering the battle reads
 * them. Some tests then ask EnemyControl for a single decision, others let time run and look at
 * what it has placed. Random choices are drawn many times and compared as shares or sets, or
 * repeated until the wanted one comes.
 */
#include "battle/enemy/AIConfigData.h"
#include "battle/enemy/AIFormationData.h"
#include "foundation/AppConfig.h"
#include "foundation/player/PlayerData.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using enum GlobalOrder;
using enum UnitType;
using Enemy = BattleTest;

TEST_F(Enemy, AForbiddenAnswerPassesItsShareDownTheRow) {
    level.enemyUnits = {{.type = SWORD}, {.type = SPEAR}};
    Enter();
    std::map<UnitType, int> picks;
    // GOAL stands for no unit at all. Of 4000 draws the swordman gets 15 percent, the spearman 35,
    // and the half left over ends at GOAL.
    for (int i = 0; i < 4000; ++i) ++picks[EnemySide().RandomUnitWantToBuild(MAGE)];
    // The margins are about four standard deviations, wide enough for chance and too narrow for a
    // share that went to the wrong place.
    EXPECT_NEAR(picks[SWORD], 600, 90);
    EXPECT_NEAR(picks[SPEAR], 1400, 120);
    EXPECT_NEAR(picks[GOAL], 2000, 120);
    // The full decision, unlike the single draw, must end with a unit the level has.
    for (int i = 0; i < 50; ++i) EXPECT_THAT(EnemySide().DecideWhichUnitToBuild(), testing::AnyOf(SWORD, SPEAR));
}

TEST_F(Enemy, EveryBuyingAiPaysForWhatItPlacesAndKeepsToItsLimits) {
    level.enemyMinerLimit = 3;
    level.enemyMaxPolulation = 20;
    level.enemyFreezeTime = 100;
    level.maxGoldPile = 0;
    level.enemyUnits.pop_back();  // no giants
    for (const AIType ai : {AIType::NORMAL, AIType::RANDOM, AIType::PVP}) {
        SCOPED_TRACE(EnumName(ai));
        level.aiType = ToInt(ai);
        Enter();
        EnemyControl& enemy = EnemySide();
        // Brings the purse to 20000. Gold left plus the price of all units standing must still
        // give that sum, so none is free or paid for twice.
        enemy.AddGold(19500);
        play.Wait(1);
        float spent = 0;
        for (const UnitType type : kTrainableTypes) spent += enemy.unitCost[type] * enemy.unitNumber[type];
        EXPECT_EQ(enemy.gold + spent, 20000);
        EXPECT_THAT(enemy.unitNumber[MINER], testing::AllOf(testing::Ge(1), testing::Le(3)));
        EXPECT_EQ(enemy.unitNumber[GIANT], 0);
        // The last purchase may run over the cap of 20, but by less than a mage's supply.
        EXPECT_THAT(enemy.totalUnitNumber,
                    testing::AllOf(testing::Ge(20), testing::Lt(20 + enemy.unitPopulation[MAGE])));
    }
}

TEST_F(Enemy, ItAttacksWhenStrongAfterThePeaceAndRetreatsWhileHelpCanStillCome) {
    level.enemyFreezeTime = 1;
    Enter();
    // Asked afresh each time, so the checks below follow the field as it changes.
    const auto decision = [] { return EnemySide().DecideWhichOrderToGive(); };
    EXPECT_EQ(decision(), DEFEND);
    play.Wait(1.1);
    EXPECT_EQ(decision(), ATTACK) << "the field is empty";

    // One spearman on each side is an even match, which is no reason to attack.
    Place(SPEAR, false, -20);
    Place(SPEAR, true, 20);
    EXPECT_EQ(decision(), DEFEND);
    UnitBase& giant = Place(GIANT, true, 20);
    EXPECT_EQ(decision(), ATTACK);

    // The enemy's retreat is checked with the player on the attack.
    PlayerSide().SetGlobalOrderAttack(false);
    giant.Kill(Game().playerGoal, false, false);
    // A giant counts 6 and a spearman 2, so the giant's death leaves 2 of 8.
    EXPECT_EQ(decision(), RETREAT) << "a quarter of its power is left";
    // Once the statue has called for help there is nothing left to fall back for, and the enemy
    // holds its ground.
    Game().enemyGoal->reinforcementCalled = true;
    EXPECT_EQ(decision(), DEFEND);
}

TEST_F(Enemy, ItSparesAPlayerWhoHasNotWonTheSecondLevel) {
    // The highest level won is the first, so the second is still open and even a giant before an
    // empty field stays on the defence.
    Saved().SetInt(PlayerData::KEY_HIGHEST_LEVEL, 1);
    Enter();
    Place(GIANT, true, 20);
    EXPECT_EQ(EnemySide().DecideWhichOrderToGive(), DEFEND);
}

TEST_F(Enemy, WavesFollowEachOtherUntilTheLastIsBeaten) {
    level.levelType = LevelType::kSurvival2;
    level.waveNumber = 3;
    level.enemyStartUnits = {{.type = SWORD, .amount = 1}};
    level.reinforcements = {{.type = SWORD, .amount = 2}, {.type = ARCHER, .amount = 1}};
    Fight();
    for (const int wave : {2, 3}) {
        WipeOut(true);
        play.Wait(1.2);
        EXPECT_EQ(EnemySide().WaveNumber(), wave);
        // The start units are the first wave. Each later one brings the whole reinforcement list,
        // two swordmen and an archer.
        EXPECT_EQ(Game().enemyUnitList.size(), 3);
    }
    WipeOut(true);
    play.Wait(1.4);
    // Together with the check below this brackets the win at 1.5 seconds after the last unit
    // falls.
    EXPECT_FALSE(Game().IsOver());
    play.Wait(0.2);
    EXPECT_EQ(Game().gameResult(), GameResult::WIN);
}

TEST_F(Enemy, AWaveInTheFirstFrameDoesNotCostThePlayerTheHud) {
    level.levelType = LevelType::kRushHour2;
    level.waveNumber = 2;
    level.reinforcements = {{.type = SWORD, .amount = 1}};
    Enter();
    // The first two presses close the panels in the way. The third reaches the speed button, and
    // the doubled time scale shows that the HUD answers.
    Play("press btnNoThanks\npress btnUnderstood\npress btnSuport");
    EXPECT_EQ(EnemySide().WaveNumber(), 1);
    EXPECT_EQ(TimeScale(), 2);
}

TEST_F(Enemy, DailySurvivalCanBeWonWithoutRemoteValues) {
    Start();
    // Builds the level from the game's own defaults in place of the fixture's, after Start.
    level = Level(PLAYER_STATUS::PLAYING_DAILY_SURVIVAL);
    Fight(PLAYER_STATUS::PLAYING_DAILY_SURVIVAL);
    for (int wave = 1; wave <= level.waveNumber; ++wave) {
        play.Wait(1);
        ASSERT_EQ(EnemySide().WaveNumber(), wave);
        int supply = 0;
        for (const UnitType type : kFighterTypes)
            supply += EnemySide().unitNumber[type] * EnemySide().unitPopulation[type];
        // The demand grows by 5 supply a wave, so the third must bring at least the cap plus 10.
        EXPECT_GE(supply, level.enemyMaxPolulation + 5 * (wave - 1));
        WipeOut(true);
    }
    play.Wait(1.6);
    EXPECT_EQ(Game().gameResult(), GameResult::WIN);
}

TEST_F(Enemy, RemoteTacticsReplaceTheTableUnlessNoneOfThemIsSound) {
    Start();
    AIFormationData& data = AIFormationData::Instance();
    const auto table = data.listFormations;
    // The remote lists below give two tactics and one, so a table of three or more cannot be
    // mistaken for them.
    ASSERT_GE(table.size(), 3);
    const auto tacticsOf = [&](const char* remote) {
        AppConfig::Instance().SetPVP_STRATEGY(remote);
        data.InitData();
        return data.listFormations;
    };
    using Tactics = std::vector<AIFormationData::Tactic>;
    // A space parts the tactics and a comma the units, each written as kind_count: 1_5 is five
    // swordmen.
    EXPECT_EQ(tacticsOf("1_5,2_3 4_2,5_1"), (Tactics{{{SWORD, 5}, {ARCHER, 3}}, {{MAGE, 2}, {GIANT, 1}}}));
    // Unsound entries are dropped one by one. Kind 9, the x and kind -1 go, the first count for
    // spearmen stands against the later 7, and a tactic left empty disappears.
    EXPECT_EQ(tacticsOf("9_1  3_2,x,3_7,-1_1"), (Tactics{{{SPEAR, 2}}}));
    // With nothing sound left, the built-in table comes back.
    EXPECT_EQ(tacticsOf("nonsense 1_2_3"), table);

    EXPECT_GT(AIConfigData::Instance().GetAttackValue(4), AIConfigData::Instance().GetRetreatValue(4));
    EXPECT_FALSE(AISKinData::Instance().skinData.empty());
}

TEST_F(Enemy, TheFirstDrawLeavesOutTacticsThatTheLevelCannotField) {
    files.Write("Data/AIFormationData.txt", R"([{"Units": "4_1"}, {"Units": "1_1"}, {"Units": "2_1,3_1"}])");
    level.enemyUnits = {{.type = SWORD, .level = 5}, {.type = ARCHER}};
    Enter();
    // A set, so repeated draws merge and what counts is which tactics can come up, not how often.
    std::set<AIFormationData::Tactic> drawn;
    for (int i = 0; i < 60; ++i) {
        EnemySide().SetUpTactic();
        drawn.insert(EnemySide().dictTactic);
    }
    EXPECT_EQ(drawn, (std::set<AIFormationData::Tactic>{{}, {{MAGE, 1}}}));
}

TEST_F(Enemy, AGiantWhoseArrivalDrawsNoTacticLeavesNothingWished) {
    // One tactic for swordmen and one for giants, so the tactic in force tells which unit is
    // wanted.
    files.Write("Data/AIFormationData.txt", R"([{"Units": "1_1"}, {"Units": "5_1"}])");
    level.levelType = "PvP";
    level.aiType = ToInt(AIType::PVP);
    level.enemyMinerLimit = 0;
    Fight(PLAYER_STATUS::PLAYING_PVP);
    EnemyControl& enemy = EnemySide();
    // A draw may also give no tactic, hence the loop. It ends only if the table has a tactic with
    // the wanted unit, as it does for both kinds used here.
    const auto drawUntil = [&enemy](UnitType wanted) {
        while (!enemy.dictTactic.contains(wanted)) enemy.RandomTactic(wanted);
    };
    // Whether the arrival draws no tactic is chance, so the sequence is repeated to meet that
    // case.
    for (int attempt = 0; attempt < 24; ++attempt) {
        // A giant is wished for under the giants' tactic while the gold is short...
        enemy.gold = 0;
        drawUntil(GIANT);
        play.Step();
        // ...and bought under the swordmen's, so that his arrival draws again among the giants' tactic and none.
        drawUntil(SWORD);
        // Enough to pay for the wished giant within the single step that follows.
        enemy.gold = 1e6F;
        ASSERT_NO_THROW(play.Step());
        WipeOut(true);
    }
}

}  // namespace
}  // namespace game
