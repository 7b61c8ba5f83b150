/*
 * Stages small fights in a quiet battle and checks what sets each kind of unit apart, from miners
 * and archers to mages and giants. A test calls Fight(), places live units with Place() or Own()
 * and idle ones with Dummy(), and lets time pass until something happens. Dummies have 10000
 * health, so what they lose can be read off exactly. Several tests also recycle a unit, since the
 * same object is spawned again and must bring nothing over from its earlier life.
 */
#include "battle/field/GoldPile.h"
#include "battle/stats/CharacterData.h"
#include "battle_ui/powerups/BoosterManager.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "units/Arena.h"
#include "units/army/BaseArcher.h"
#include "units/army/Giant.h"
#include "units/army/Mage.h"
#include "units/army/Miner.h"
#include "units/army/Minion.h"
#include "units/missiles/Arrow.h"
#include "units/missiles/MagicMissile.h"

namespace game {
namespace {

class Kinds : public Arena {
protected:
    // The cast is to a reference, so a unit of another class throws here and does not go on as a
    // null pointer.
    template <class Kind>
    static Kind& Own(UnitType type, float x) {
        return dynamic_cast<Kind&>(Place(type, kPlayer, x));
    }

    // What the next blow takes off `victim`.
    float NextBlowOn(const UnitBase& victim) {
        // Waits for the health to change at all, so blows that land in the same step come back as
        // one sum.
        const float before = victim.health;
        Until([&] { return victim.health != before; });
        return before - victim.health;
    }
};

TEST_F(Kinds, AMinerFillsHisBagAtHisRateAndPaysAtHome) {
    Fight();
    CharacterData& stats = CharacterData::Instance();
    stats.DataTechnology(TechnologyType::GoldBagSizeTech)->amount = 20;
    stats.DataTechnology(TechnologyType::MiningSpeedTech)->amount = 50;
    auto& miner = Own<Miner>(MINER, -17);
    const auto& rival = dynamic_cast<Miner&>(Place(MINER, kEnemy, 17));

    for (const float rush : {1.0f, 2.0f}) {
        BoosterManager::Instance().wasMinerGoldRush = rush > 1;
        Until([&] { return miner.substate == MinerSubState::MINE; });
        // The time to fill the bag is its size over the mining rate: 120 gold at the miner's
        // damage, times 1.5 for the 50 of MiningSpeedTech, and times 2 in the gold rush, which
        // halves the time.
        EXPECT_NEAR(Until([&] { return miner.substate == MinerSubState::DROPOFF; }), 120 / (miner.damage * 1.5 * rush),
                    0.05);
        // The player's technologies and gold rush must not speed up the enemy's miner.
        EXPECT_EQ(rival.mineSpeed, rival.damage);

        float before = 0;
        // Notes the gold at every check while he is still on his way, so `before` holds the last
        // amount ahead of the payment. The tolerance below leaves room for the gold that the
        // statue earns meanwhile.
        Until([&] {
            if (miner.substate != MinerSubState::DROPOFF) return true;
            before = PlayerSide().gold;
            return false;
        });
        EXPECT_EQ(miner.x, -19);
        EXPECT_NEAR(PlayerSide().gold - before, 120, stats.Statue().GoldPerSec());
    }
}

TEST_F(Kinds, MinersSpreadFromHomeOutwardsAndGiveUpTheirPlaceWhenTheyFleeOrFall) {
    Fight();
    // Sorts a copy, which leaves the game's own list as it was. The player's home is at the low
    // end of x, so piles[0] is the nearest to it.
    std::vector<GoldPile*> piles = Game().goldPiles;
    std::ranges::sort(piles, {}, &GoldPile::x);
    UnitBase& first = Place(MINER, kPlayer, -17);
    UnitBase& second = Place(MINER, kPlayer, -17);
    play.Step(2);
    EXPECT_TRUE(piles[0]->CanIMineNow(first));
    EXPECT_TRUE(piles[1]->CanIMineNow(second));

    first.Kill(nullptr, false, false);
    // The first miner has fallen and the second flees, so both queues have to be empty. Sent out
    // again, the second moves up to the pile that the first gave up.
    PlayerSide().SetGlobalOrderRetreat(false);
    play.Step(2);
    EXPECT_EQ(piles[0]->GetQueueNumber() + piles[1]->GetQueueNumber(), 0);
    PlayerSide().SetGlobalOrderDefend(false);
    play.Step(3);
    EXPECT_TRUE(piles[0]->CanIMineNow(second));
}

TEST_F(Kinds, EachFighterPassesOverTheNearestForItsFavouritePrey) {
    const struct {
        UnitType hunter, prey;
        float reach;  // in attack ranges
    } cases[] = {{SWORD, MAGE, 4}, {ARCHER, SWORD, 1}, {ARCHER, GIANT, 1}, {GIANT, SPEAR, 1.2f}};
    Fight();
    for (const auto& test : cases) {
        SCOPED_TRACE(EnumName(test.hunter));
        UnitBase& hunter = Dummy(test.hunter, kPlayer, -10);
        UnitBase& nearest = Dummy(MINER, kEnemy, -9.5f);
        // The prey stands 0.05 inside the hunter's reach. Moving it by 0.1 puts it 0.05 outside,
        // and the hunter settles for the miner half a step away.
        UnitBase& prey = Dummy(test.prey, kEnemy, -10 + hunter.attackRange * test.reach - 0.05f);
        Game().dictPlayerAttackUnit[test.hunter] = true;
        EXPECT_EQ(hunter.FindSuitableEnemy(), &prey);
        prey.x += 0.1f;
        EXPECT_EQ(hunter.FindSuitableEnemy(), &nearest);
        WipeOut(kEnemy);
    }
}

TEST_F(Kinds, ASwordmanOpensWithAChargeAndStrikesTwiceAsFastInARage) {
    Fight();
    UnitBase& swordman = Place(SWORD, kPlayer, -1);
    const UnitBase& victim = Dummy(GIANT, kEnemy, -0.5f);
    // The limit of a tenth of a second makes sure that the charge is his opening move.
    Until([&] { return swordman.state == UnitState::SPECIAL; }, 0.1);
    const auto secondsPerBlow = [&] {
        // Three blows go by first, so the charge is over and the pace is even. Timing then starts
        // at a blow and ends at the next, which is one full interval.
        for (int i = 0; i < 3; ++i) NextBlowOn(victim);
        const double start = play.Elapsed();
        EXPECT_EQ(NextBlowOn(victim), swordman.damage);
        return play.Elapsed() - start;
    };
    const double calm = secondsPerBlow();
    BoosterManager::Instance().wasUseSwordmanRage = true;
    EXPECT_NEAR(secondsPerBlow(), calm / 2, 0.03);
}

TEST_F(Kinds, ASpearmansBashKnocksOverAndHisBlockHalvesBlowsWhileItLasts) {
    Fight();
    UnitBase& spearman = Place(SPEAR, kPlayer, -1);
    UnitBase& victim = Dummy(SWORD, kEnemy, 0);
    Until([&] { return victim.state == UnitState::DISABLED; });
    EXPECT_EQ(spearman._skeleton->CurrentClip(), "Spear/bash");
    // The enemy's statue is spared, and Strike() below still needs someone on that side to deal
    // the blow.
    WipeOut(kEnemy);

    const auto lossFromABlow = [&] {
        spearman.health = spearman.healthMax;
        Strike(spearman, 40);
        return Lost(spearman);
    };
    // The second block outlasts the first and does not add to it: after 2 seconds a blow of 40
    // costs 20, not 10, and after 3.1 seconds the full 40.
    spearman.ChangeBlockDamagePercent(50, 1);
    spearman.ChangeBlockDamagePercent(50, 3);
    play.Wait(2);
    EXPECT_EQ(lossFromABlow(), 20);
    play.Wait(1.1);
    EXPECT_EQ(lossFromABlow(), 40);

    // A block of 60 seconds would still be running after the recycling if the unit kept it.
    spearman.ChangeBlockDamagePercent(50, 60);
    Recycle(spearman);
    EXPECT_EQ(lossFromABlow(), 40);
}

TEST_F(Kinds, ARainIsFourArrowsAtHalfDamageAndThePoolForgetsItWithTheSkinsArrow) {
    Fight();
    const auto arrowsOfAVolley = [&] {
        Until([] { return !InPlay<Arrow>().empty(); });
        return InPlay<Arrow>();
    };
    const auto spriteOf = [](const Arrow* arrow) { return arrow->GetNode().Get<SpriteRenderer>().sprite; };
    UnitBase& archer = EnemyIn(UnitSkin::BONE, ARCHER);
    archer.SetPosition(5, 0, 5);
    // EnemyIn() leaves him idle, so he is put in formation to make him shoot.
    archer.state = UnitState::FORMATION;
    const UnitBase& victim = Dummy(MINER, kPlayer, 0);
    archer.ArcherRain(60);
    const auto volley = arrowsOfAVolley();
    ASSERT_EQ(volley.size(), 4u);
    EXPECT_EQ(spriteOf(volley[0]), FindSprite("arrows/BONE"));

    Recycle(archer, UnitSkin::UNITBOSSCHAPTER1);
    // Four arrows at half damage make twice the damage of one shot. A fresh archer with the BONE
    // skin gives the figure, because the recycled one now wears another skin.
    EXPECT_NEAR(Lost(victim), EnemyIn(UnitSkin::BONE, ARCHER).damage * 2, 0.01);
    // The rain was set for 60 seconds, so a single arrow shows that the new life has forgotten it.
    // The NONE sprite shows that a reused arrow has dropped the BONE one.
    const auto shot = arrowsOfAVolley();
    ASSERT_EQ(shot.size(), 1u);
    EXPECT_EQ(spriteOf(shot[0]), FindSprite("arrows/NONE"));
}

TEST_F(Kinds, AnArrowArcsAndMissesAFallenTargetAndKeepsAHeightWhereverTheTargetGoes) {
    Fight();
    UnitBase& archer = Dummy(ARCHER, kPlayer, -5);
    UnitBase& victim = Dummy(MINER, kEnemy, 5);
    const auto shoot = [&]() -> const Arrow& {
        auto& arrow = Spawn<Arrow>("units/arrows:NONE");
        arrow.Spawn(archer, victim, 10, archer.x, 0.7f, archer.z, false);
        play.Step(20);
        return arrow;
    };
    const Arrow& homing = shoot();
    EXPECT_NEAR(homing.y, 2.7, 0.15);
    // Puts the target level with the archer and then behind him, where the distance the arc is
    // measured over shrinks to nothing or turns round. The height must stay a finite number, and
    // the arrow still hits.
    for (const float x : {-5.0f, -6.0f}) {
        victim.x = x;
        play.Step(3);
        EXPECT_TRUE(std::isfinite(homing.y));
    }
    EXPECT_EQ(NextBlowOn(victim), 10);

    victim.x = 5;
    shoot();
    // A blow of 0 that only knocks the target over. The second arrow passes him, so his loss stays
    // at the 10 of the first.
    victim.Hit(0, archer, true, false, false);
    play.Wait(1);
    EXPECT_EQ(Lost(victim), 10);
}

TEST_F(Kinds, AStatueArcherStepsOutToShootAndIsBoostedOnlyOnce) {
    Fight();
    BaseArcher& guard = *Game().listBaseArcher.front();
    const float damage = guard.damage;
    // The second boost prolongs the first without multiplying it: after 1.5 seconds the damage is
    // doubled, not fourfold, and after 2.5 seconds it is back to normal.
    guard.MultiplyATKDamage(2, 1);
    guard.MultiplyATKDamage(2, 2);
    play.Wait(1.5);
    EXPECT_EQ(guard.damage, damage * 2);
    play.Wait(1);
    EXPECT_EQ(guard.damage, damage);

    PlayerSide().SetGlobalOrderRetreat(false);
    guard.attackSpeed = 1.5f;  // his walk and stand keep the pace of his shots
    const UnitBase& raider = Dummy(SWORD, kEnemy, -17, guard.z);
    Until([&] { return guard.state == UnitState::ATTACKING; });
    // His line slants with his depth z. He steps from -23 to -20.75, which is 2.25 forward, and
    // has to return to the same slanted line.
    EXPECT_FLOAT_EQ(guard.x, -20.75f + 0.2f * guard.z);
    NextBlowOn(raider);
    const float shotRate = guard._skeleton->rate;
    // At a rate of 1 the comparisons below could pass without the pace being kept.
    ASSERT_NE(shotRate, 1);
    WipeOut(kEnemy);
    Until([&] { return guard.state == UnitState::RETREAT && guard._skeleton->CurrentClip() == "Archer/walk"; });
    EXPECT_FLOAT_EQ(guard._skeleton->rate, shotRate);
    play.Wait(4);
    EXPECT_FLOAT_EQ(guard.x, -23 + 0.2f * guard.z);
    EXPECT_EQ(guard._skeleton->CurrentClip(), "Archer/Archer_idle");
    EXPECT_FLOAT_EQ(guard._skeleton->rate, shotRate);
}

TEST_F(Kinds, AMageKeepsHisMinionsUpToTheCapAndTheyOutliveHim) {
    Fight();
    CharacterData::Instance().GetData(MAGE).value_1 = {3};
    auto& mage = Own<Mage>(MAGE, -10);
    mage.ChangeMinionAmountPerCast(2, 600);
    play.Wait(20);
    EXPECT_EQ(mage.minionCount, 4);
    Game().GetPlayerTypeUnitList(MINION).front()->Kill(nullptr, false, false);
    EXPECT_EQ(mage.minionCount, 3);

    Recycle(mage);
    // A minion of his former life falls. If it were still counted for him, the count would drop to
    // -1, which also ends the wait but fails the check. Reaching 1 shows as well that the two per
    // cast, set for 600 seconds, are forgotten.
    Game().GetPlayerTypeUnitList(MINION).front()->Kill(nullptr, false, false);
    Until([&] { return mage.minionCount != 0; });
    EXPECT_EQ(mage.minionCount, 1);
}

TEST_F(Kinds, AMinionKnockedOverOrKilledWhileItAppearsIsNotStuck) {
    Fight();
    auto& mage = dynamic_cast<Mage&>(Dummy(MAGE, kPlayer, -10));
    UnitBase& knocked = *Game().SpawnMinion(-5, 5, kPlayer, mage);
    UnitBase& killed = *Game().SpawnMinion(-5, 5, kPlayer, mage);
    // Both are still appearing after 0.3 seconds, as the unchanged x confirms, so the blow and the
    // kill interrupt that phase.
    play.Wait(0.3);
    EXPECT_EQ(knocked.x, -5);
    knocked.Hit(1, mage, true, false, false);
    killed.Kill(nullptr, false, false);
    play.Wait(2.1);
    EXPECT_EQ(knocked._skeleton->CurrentClip(), "Minion/walk");
    EXPECT_FALSE(killed.IsActive());
}

TEST_F(Kinds, AMissileKillsTheFirstThreeOfACrowdAndWithoutATargetFliesAhead) {
    Fight();
    auto& mage = dynamic_cast<Mage&>(Dummy(MAGE, kPlayer, 0));
    std::vector<UnitBase*> crowd;
    for (int i = 0; i < 4; ++i) crowd.push_back(&Dummy(MINER, kEnemy, -5));
    auto& missile = Spawn<MagicMissile>("units/MagicMissile");
    // The damage equals a dummy's health, so each hit kills. The missile is aimed at the last of
    // the crowd, who survives because it is spent on the three before him.
    missile.Spawn(mage, crowd[3], kSturdy, 0, 0.7f, 5, -1);
    Until([&] { return !missile.IsActive(); });
    for (int i = 0; i < 4; ++i) EXPECT_EQ(crowd[i]->live, i == 3);

    // The pool hands back the same object, so the second flight also shows that its first three
    // hits are forgotten. It starts at 0 and ends one attack range ahead.
    ASSERT_EQ(&Spawn<MagicMissile>("units/MagicMissile"), &missile);
    missile.Spawn(mage, nullptr, kSturdy, 0, 0.7f, 5, 1);
    Until([&] { return !missile.IsActive(); });
    EXPECT_EQ(missile.x, mage.attackRange);
}

TEST_F(Kinds, AGiantSweepsFiveInFrontOfHimAndEverySoManyIsASlam) {
    Fight();
    Character& row = CharacterData::Instance().GetData(GIANT);
    // With these values the second blow is the slam, at three times the damage. They are set
    // before the giant is placed.
    row.value_1 = {2};
    row.value_2 = {3};
    UnitBase& giant = Place(GIANT, kPlayer, -2);
    Recycle(giant);  // a second life must not hear each swing twice
    const UnitBase& behind = Dummy(MINER, kEnemy, -3.5f);
    std::vector<UnitBase*> front;
    for (int i = 0; i < 6; ++i) front.push_back(&Dummy(MINER, kEnemy, -1));

    EXPECT_EQ(NextBlowOn(*front[0]), giant.damage);
    EXPECT_EQ(NextBlowOn(*front[4]), giant.damage * 3);
    EXPECT_EQ(front[4]->state, UnitState::DISABLED);
    // The sixth in front and the one behind have now been through both a sweep and a slam without
    // loss.
    EXPECT_EQ(Lost(*front[5]) + Lost(behind), 0);
}

TEST_F(Kinds, AGiantMendsSlowlyAndABossGiantHoldsHisPostAndLosesTheBattleWithHisLife) {
    Fight();
    auto& giant = dynamic_cast<Giant&>(Place(GIANT, kEnemy, 15));
    giant.isBoss = true;
    giant.health = giant.healthMax / 2;
    // Adds 2 percent of the full health five times over, which takes him from half to 0.6 well
    // within the 7 seconds.
    giant.SlowlyHeal(2, 5);
    EnemySide().dictUnitOrder[GIANT] = GlobalOrder::ATTACK;
    play.Wait(7);
    EXPECT_FLOAT_EQ(giant.health, giant.healthMax * 0.6f);
    // He was placed at x 15 and ordered to attack, yet stands at his post.
    EXPECT_EQ(giant.GroundPoint(), Vec2(16.5f, 3));
    Strike(giant, kSturdy);
    // The result is read straight after the blow, with no step between.
    EXPECT_EQ(Game().gameResult(), GameResult::WIN);
}

}  // namespace
}  // namespace game
