/*
 * Checks how an army is paid for, counted, ranked and queued, one battle per test. Level settings
 * are written first, then Enter builds the battle, and from there on the two sides and the field
 * can be asked for. Place puts a unit straight onto the field, the player's to the left of zero
 * and the enemy's to the right.
 */
#include "battle/army/Formation.h"
#include "battle/field/GoldPile.h"
#include "battle/field/HpBar.h"
#include "battle/field/UnitManager.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using enum UnitType;
using Armies = BattleTest;

// Positions are sums of floats, so a distance below a thousandth counts as equal.
MATCHER_P2(IsAt, x, z, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, Vec2{x, z}) < 1e-3f;
}

TEST_F(Armies, TrainingNeedsTheGoldAndTheSupply) {
    Enter();
    PlayerControl& player = PlayerSide();
    player.population = 3;
    player.gold = player.unitCost[ARCHER] - 1;
    player.TrainUnit(ARCHER);
    EXPECT_EQ(player.totalUnitNumber, 0);

    player.AddGold(1);
    player.TrainUnit(ARCHER);
    EXPECT_EQ(player.gold, 0);
    // A trained unit enters at the left edge of the field.
    EXPECT_EQ(Game().GetPlayerTypeUnitList(ARCHER).at(0)->x, -Game().MAX_X);

    player.AddGold(5000);
    // The first archer holds 2 of the 3 supply. A second archer no longer fits, a swordman takes
    // the last place, and the second swordman is refused.
    for (const UnitType type : {ARCHER, SWORD, SWORD}) player.TrainUnit(type);
    EXPECT_EQ(player.unitsBuilt[ARCHER], 1);
    EXPECT_EQ(player.unitsBuilt[SWORD], 1);
    // Refused orders cost nothing, so one swordman's price is all that is missing.
    EXPECT_EQ(player.gold, 5000 - player.unitCost[SWORD]);
}

TEST_F(Armies, PowerGrowsWithEachArcherAndGoesWithTheFallen) {
    Enter();
    for (const bool isEnemy : {false, true}) {
        for (const UnitType type : {ARCHER, ARCHER, ARCHER, GIANT, MINER}) Place(type, isEnemy, SideSign(isEnemy) * 12);
    }
    // The archers add 1, 1.25 and 1.5, the giant 6 and the miner nothing, 9.75 in all.
    EXPECT_FLOAT_EQ(PlayerSide().PlayerPower(), 1 + 1.25f + 1.5f + 6);
    EXPECT_FLOAT_EQ(EnemySide().EnemyPower(), PlayerSide().PlayerPower());
    EXPECT_EQ(PlayerSide().StrongestType(), GIANT);

    // Read before the wipe-out, which brings the current number to 0 while MaxPopulation keeps the
    // peak.
    const int supply = PlayerSide().totalUnitNumber;
    WipeOut(false);
    // Near and not equal, because adding and subtracting floats can leave a small remainder.
    EXPECT_NEAR(PlayerSide().PlayerPower(), 0, 1e-4);
    EXPECT_EQ(PlayerSide().totalUnitNumber, 0);
    EXPECT_EQ(PlayerSide().MaxPopulation, supply);
    EXPECT_EQ(PlayerSide().unitsDead[ARCHER], 3);
}

TEST_F(Armies, TheRanksFillFromTheMiddleWithArchersBehindAndFollowTheOrder) {
    Enter();
    Formation& ranks = *Game().playerUnit->formation;
    UnitBase& archer = Place(ARCHER, false, -20);
    std::vector<UnitBase*> swords;
    for (int i = 0; i < 6; ++i) swords.push_back(&Place(SWORD, false, -20));
    // The front rank leans by 0.1 for each row: -11.4 in row 4, -11.3 in row 5, -11.1 in row 7.
    // Five fill it, so the sixth starts a rank 0.7 further back, and the archer stands 0.7 behind
    // that.
    EXPECT_THAT(ranks.GetPositionInFormation(*swords[0]), IsAt(-11.3f, 5));
    EXPECT_THAT(ranks.GetPositionInFormation(*swords[1]), IsAt(-11.4f, 4));
    EXPECT_THAT(ranks.GetPositionInFormation(*swords[4]), IsAt(-11.1f, 7));
    EXPECT_THAT(ranks.GetPositionInFormation(*swords[5]), IsAt(-12, 5));
    EXPECT_THAT(ranks.GetPositionInFormation(archer), IsAt(-12.7f, 5));
    EXPECT_THAT(Game().enemyUnit->formation->GetPositionInFormation(Place(SWORD, true, 20)), IsAt(11.3f, 5));

    swords[0]->Kill(Game().enemyGoal, false, false);
    PlayerSide().SetGlobalOrderAttack(false);
    play.Step();
    PlayerSide().SetGlobalOrderRetreat(false);
    play.Step();
    EXPECT_THAT(ranks.GetPositionInFormation(archer), IsAt(15.5f, 5));
    // With five swordmen left one rank is enough, so the archer's defence place moves up from
    // -12.7 to -12, and it is given even while the order is to retreat.
    EXPECT_THAT(ranks.GetPositionDefense(archer), IsAt(-12, 5));
}

TEST_F(Armies, AMimicCopiesThePlayersUnitsAndOrdersUpToItsCap) {
    level.aiType = ToInt(AIType::DEBUG_MIMIC);
    level.enemyMaxPolulation = 2;
    Enter();
    for (int i = 0; i < 3; ++i) PlayerSide().TrainUnit(SWORD);
    PlayerSide().SetGlobalOrderRetreat(false);
    // No step is played in between, so the copying happens within the player's own calls.
    EXPECT_EQ(EnemySide().unitNumber[SWORD], 2);
    EXPECT_TRUE(EnemySide().HasOrder(SWORD, GlobalOrder::RETREAT));
}

TEST_F(Armies, MinersTakeTheTwoPlacesAtAPileAndThenQueue) {
    Enter();
    GoldPile& pile = *Game().goldPiles.front();
    pile.SetPosition(-12, 0, 1);
    const std::array miners{&Place(SWORD, false, 0), &Place(SWORD, false, 0), &Place(SWORD, false, 0)};
    for (UnitBase* miner : miners) pile.MinerEnqueue(*miner);
    // The two places lie 0.8 to either side of the pile at -12. The third unit waits another 0.8
    // further out, at -13.6.
    EXPECT_THAT(pile.GetQueuePosition(*miners[0]), IsAt(-12.8f, 1));
    EXPECT_THAT(pile.GetQueuePosition(*miners[1]), IsAt(-11.2f, 1));
    EXPECT_THAT(pile.GetQueuePosition(*miners[2]), IsAt(-13.6f, 1));
    EXPECT_FALSE(pile.CanIMineNow(*miners[2]));

    pile.MinerDequeue(*miners[0]);
    // The one who waited takes the freed place, and the number counts those at work as well as
    // those waiting.
    EXPECT_THAT(pile.GetQueuePosition(*miners[2]), IsAt(-12.8f, 1));
    EXPECT_EQ(pile.GetQueueNumber(), 2);
}

TEST_F(Armies, AHealthBarShowsForThreeSecondsAndANegativeValueSwitchesItOff) {
    Enter();
    auto& bar = Instantiate<HpBar>("field/HpBar");
    bar.Init(true, 100, HpBar::kPlayerColor);
    EXPECT_FALSE(bar.IsShown());
    bar.SetHP(40);
    play.Wait(2.9);
    EXPECT_TRUE(bar.IsShown());
    play.Wait(0.2);
    EXPECT_FALSE(bar.IsShown());
    // Any negative value is kept as -1, and a later valid one does not bring the bar back.
    bar.SetHP(-5);
    bar.SetHP(40);
    EXPECT_FALSE(bar.IsShown());
    EXPECT_EQ(bar.HP(), -1);
}

}  // namespace
}  // namespace game
