/*
 * Afflicts single units and times the effects by watching position, health and speed. Until
 * returns the seconds it waited, so most durations are measured rather than read from the status,
 * and exact losses show how many ticks fell.
 */
#include "units/Arena.h"

namespace game {
namespace {

using Statuses = Arena;

TEST_F(Statuses, AStunHoldsForTwoSecondsAndDoesNotOutliveItsUnit) {
    Fight();
    UnitBase& unit = Place(SWORD, kPlayer, 0);
    Afflict<STUN>(unit);
    // An unstunned soldier walks off at once, so the first change of x marks the end of the stun.
    EXPECT_NEAR(Until([&] { return unit.x != 0; }), 2, 0.05);

    Afflict<STUN>(unit);
    Recycle(unit);
    EXPECT_LT(Until([&, x = unit.x] { return unit.x != x; }), 0.05);
    EXPECT_GT(unit._skeleton->rate, 0);
}

TEST_F(Statuses, ASecondBurnRestartsTheFirstWithoutItsDamage) {
    Fight();
    UnitBase& unit = Dummy(SWORD, kEnemy, 5);
    Afflict<IGNITE>(unit, 100.0f);
    play.Wait(1.5);
    EXPECT_EQ(Lost(unit), 20);
    Afflict<IGNITE>(unit, 900.0f);
    Until([&] { return !unit.unitStatus->IsContain(Status::IGNITE); });
    // The first burn had taken 20 when it was restarted, and a full run at its old strength adds
    // 50. The 900 has no part in the sum.
    EXPECT_EQ(Lost(unit), 70);
}

TEST_F(Statuses, AWitheringEndsOnlyWithDeath) {
    Fight();
    UnitBase& unit = Dummy(SWORD, kEnemy, 5);
    Afflict<WITHER>(unit, kSturdy / 20);
    // Twenty ticks of a twentieth each kill; the first falls at once, which leaves 19 gaps of 0.4
    // seconds.
    EXPECT_NEAR(Until([&] { return !unit.live; }), 19 * 0.4, 0.1);
    EXPECT_FALSE(unit.unitStatus->IsContain(Status::WITHER));
}

TEST_F(Statuses, TheTrueSpeedIsBackAfterFreezesOverlapInAnyOrder) {
    Fight();
    UnitBase& unit = Dummy(SWORD, kEnemy, 5);
    const float speed = unit.walkSpeed;
    // F freezes, f thaws, L locks by the power-up and l unlocks.
    for (const std::string_view order : {"FFf", "LLl", "FLfl", "FLlf", "LFlf", "LFfl"}) {
        SCOPED_TRACE(order);
        for (const char step : order) {
            // Checked before the step, and skipped for a letter equal to the first. In FLfl the
            // check before l shows that the thaw didn't lift the lock's slowness.
            EXPECT_TRUE(step == order.front() || unit.walkSpeed <= speed / 2);
            if (step == 'F') Afflict<FREEZE>(unit);
            if (step == 'f') play.Wait(6.1);
            if (step == 'L') unit.LockByFreezeBooster();
            if (step == 'l') unit.UnLockByFreezeBooster();
        }
        EXPECT_EQ(unit.walkSpeed, speed);
        EXPECT_EQ(unit.attackSpeed, 1);
    }
}

TEST_F(Statuses, AZombieCrumblesInFiveSecondsAndGivesBackTheUnitsOwnClips) {
    Fight();
    UnitBase& unit = EnemyIn(UnitSkin::RISINGTOMB);
    const auto clips = [&] { return std::tuple(unit._animAction, unit._animWalk, unit._animDefendWalk); };
    const auto own = clips();
    Strike(unit, kSturdy * 2);
    EXPECT_THAT(unit._animDefendWalk, testing::ElementsAre(testing::StartsWith("Zombie/")));
    play.Wait(0.5);
    // Sampled from half a second after the blow, at one-second intervals: full health twice, then
    // a quarter less each time, and dead at 5.5 seconds.
    for (const float share : {1.0f, 1.0f, 0.75f, 0.5f, 0.25f}) {
        EXPECT_EQ(unit.health, kSturdy * share);
        play.Wait(1);
    }
    EXPECT_FALSE(unit.live);
    EXPECT_EQ(clips(), own);
}

}  // namespace
}  // namespace game
