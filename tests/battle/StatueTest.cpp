/*
 * Checks what the two statues do in battle: the shields that protect them, the help they call, the
 * archers on the endless keep and the gold they pay. Strike deals damage directly, so the health
 * left tells whether a shield was up at that moment. The tests lean on elapsed time, and a helper
 * that watches the shield lets the battle run on for two seconds, which counts towards the waits
 * around it.
 */
#include "support/BattleTest.h"

namespace game {
namespace {

class Statues : public BattleTest {
protected:
    static Node& ShieldOf(const Goal& statue) { return statue.GetNode().Child("shield"); }

    // The faintest and the brightest that the shield gets in two seconds.
    Vec2 ShieldAlphas(const Goal& statue) {
        // Starts the wrong way round, faintest 1 and brightest 0, so the first frame replaces
        // both.
        Vec2 range{1, 0};
        for (int frame = 0; frame < 120; ++frame) {
            play.Step();
            // A hidden shield counts as 0, so even one frame without it shows in the faintest
            // value.
            const float alpha = ShieldOf(statue).IsActive() ? ShieldOf(statue).alpha : 0;
            range = {std::min(range.x, alpha), std::max(range.y, alpha)};
        }
        return range;
    }
};

TEST_F(Statues, TheEnemysCallsForHelpOnceBehindAPulsingShieldAndThePlayerRegroups) {
    level.hpCallReinforcement = 0.5f;
    level.immortalTime = 8;
    level.reinforcements = {{.type = UnitType::SWORD, .amount = 3}};
    Fight();
    Goal& statue = *Game().enemyGoal;
    PlayerSide().SetGlobalOrderAttack(false);
    // Leaves 520 of 1000, just above the half at which help is called.
    Strike(statue, 480);
    EXPECT_FALSE(statue.reinforcementCalled);
    Strike(statue, 40);
    // The 40 before took the statue to 480 and raised the shield, so these 400 are lost on it.
    Strike(statue, 400);
    EXPECT_EQ(statue.health, 480);

    play.Until([this] { return play.CanTap("btnNoThanks"); }, "the reinforcement panel");
    EXPECT_EQ(TimeScale(), 0);
    play.Tap("btnNoThanks");
    play.Wait(1);
    EXPECT_TRUE(Game().isPlaying());
    // The player's army is held back for a moment, and its attack order returns by itself while
    // the shield is being watched.
    EXPECT_EQ(PlayerSide().globalOrder, GlobalOrder::DEFEND);
    const Vec2 alphas = ShieldAlphas(statue);
    EXPECT_NEAR(alphas.x, 0.1, 0.02);
    EXPECT_NEAR(alphas.y, 0.9, 0.02);
    EXPECT_EQ(PlayerSide().globalOrder, GlobalOrder::ATTACK);

    // 1, 2 and now 5 seconds since the panel closed make up the 8 of immortalTime.
    play.Wait(5);
    EXPECT_FALSE(ShieldOf(statue).IsActive());
    Strike(statue, 100);
    play.Wait(1);
    // From 480 to 380: the strike counts again, and though the statue is still below half no
    // second call follows.
    EXPECT_EQ(statue.health, 380);
    EXPECT_EQ(EnemySide().unitNumber[UnitType::SWORD], 3);
}

TEST_F(Statues, TheDefenceShieldIsSteadyAndARenewalRestartsItsTime) {
    Fight();
    Goal& statue = *Game().playerGoal;
    statue.ActiveStatueDefense(3);
    EXPECT_EQ(ShieldAlphas(statue), Vec2(1, 1));
    // Two of the three seconds are gone by now. Had the renewal not restarted the time, the strike
    // 2.9 seconds later would hurt.
    statue.ActiveStatueDefense(3);
    play.Wait(2.9);
    Strike(statue, 100);
    EXPECT_EQ(statue.health, statue.healthMax);
    play.Wait(0.2);
    Strike(statue, 0.6f * statue.healthMax);
    Game().InstantHealActive();
    // 0.4 of the health was left and the heal gives back half of the full amount. Five swordmen
    // come with it.
    EXPECT_FLOAT_EQ(statue.health, 0.9f * statue.healthMax);
    EXPECT_EQ(PlayerSide().unitNumber[UnitType::SWORD], 5);
}

TEST_F(Statues, TheArchersOnTheEndlessKeepReachWhoeverStrikesTheStatue) {
    Fight(PLAYER_STATUS::PLAYING_ENDLESS);
    UnitBase& raider = Place(UnitType::SPEAR, true, -12);
    EnemySide().SetGlobalOrder(GlobalOrder::ATTACK);
    play.Wait(12);
    EXPECT_LT(Game().playerGoal->health, Game().playerGoal->healthMax);
    // No player unit was placed, so the raider's wounds come from the archers on the keep.
    EXPECT_LT(raider.health, raider.healthMax);
}

TEST_F(Statues, TheyPayEverySecondAndTheLevelsExtraEveryThirty) {
    level.playerGoldExtra = 50.9f;
    level.enemyGoldExtra = 3.5f;
    Fight();
    // Returns what the player earned as x and the enemy as y.
    const auto earnedIn = [this](double seconds) {
        const Vec2 before{PlayerSide().gold, EnemySide().gold};
        play.Wait(seconds);
        return Vec2{PlayerSide().gold, EnemySide().gold} - before;
    };
    const float perSecond = earnedIn(1).x;
    EXPECT_GT(perSecond, 0);
    Game().playerGoal->UpdateGoldBonus(7);
    // Moves the measured window half a second off the payments, so none falls on its edge and is
    // counted or missed by chance.
    play.Wait(0.5);
    // Fractions of the extras are cut off, 50.9 to 50 and 3.5 to 3. The bonus of 7 comes every
    // five seconds, six times in thirty, and the enemy's statue pays 3 a second.
    EXPECT_EQ(earnedIn(30), Vec2(30 * perSecond + 50 + 6 * 7, 30 * 3 + 3));
}

}  // namespace
}  // namespace game
