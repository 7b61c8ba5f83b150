/*
 * Plants single creatures beside dummies and checks when they attack, whom they reach and what
 * they leave behind. Creatures turn left, towards smaller x, so posts at negative x stand in front
 * of one planted at 0. Dead creatures are used again once inactive, which is why two tests plant
 * the same kind twice and demand the same object: leftovers of the first life would show in the
 * second.
 */
#include "units/BossArena.h"
#include "units/creatures/Throwers.h"
#include "units/creatures/ThrownProjectiles.h"

namespace game {
namespace {

using Creatures = BossArena;

TEST_F(Creatures, ASnapperBitesOnlyOnceItHasSproutedInEveryLife) {
    Fight();
    UnitBase& victim = Post(1);
    UnitBase* firstLife = nullptr;
    for (int life = 0; life < 2; ++life) {
        UnitBase& snapper = Plant("Unit1C1", 0);
        if (!firstLife) firstLife = &snapper;
        ASSERT_EQ(&snapper, firstLife);
        victim.health = kSturdy;

        EXPECT_GT(Until([&] { return Lost(victim) > 0; }), 0.5 + snapper._skeleton->ClipLength("sprout"));
        EXPECT_EQ(Lost(victim), CharacterData::Instance().GetBaseStat(11).atk);
        Slay(snapper);
        // Planting sooner would give a different object, and the assertion above would stop the
        // test.
        Until([&] { return !snapper.IsActive(); });
    }
}

TEST_F(Creatures, ABrambleLashesEveryoneInFrontAndInReach) {
    Fight();
    const UnitBase& bramble = Plant("Unit2C1", 0);
    // In order: in front, in front but one lane over, behind, and 0.1 beyond reach. The second is
    // checked as soon as the first is hurt, so one lash must strike both.
    const std::array units{&Post(-1), &Post(-2, kBossZ + 1), &Post(1.5f), &Post(-bramble.attackRange - 0.1f)};
    Until([&] { return Lost(*units[0]) > 0; });
    EXPECT_EQ(Lost(*units[1]), bramble.damage);
    EXPECT_EQ(Lost(*units[2]), 0);
    EXPECT_EQ(Lost(*units[3]), 0);
}

TEST_F(Creatures, AGourdSwallowsWholeAndThenHasToDigest) {
    Fight();
    Plant("Unit3C1", 0);
    // A handle can still be asked about a unit that has been swallowed.
    const Handle<UnitBase> first = Post(-1);
    const Handle<UnitBase> second = Post(-1.5f);
    Until([&] { return !first || !first->live; });
    EXPECT_FALSE(first) << "no body is left";
    EXPECT_GT(Until([&] { return !second; }), 10);
    EXPECT_EQ(PlayerSide().totalUnitNumber, 0);
}

TEST_F(Creatures, ASporeFollowsAKnockedOverTargetAndPoisonsItButVanishesWithADeadOne) {
    Fight();
    Plant("Unit5C1", 0);
    UnitBase& victim = Post(-5);
    Until([] { return !InPlay<Unit4Projectile2>().empty(); });
    victim.state = UnitState::DISABLED;
    EXPECT_LT(Until([&] { return Lost(victim) > 0; }), 1);
    EXPECT_TRUE(victim.unitStatus->IsContain(Status::POISON));

    // The old spore has to be gone first, so that the victim dies with a fresh one in flight.
    Until([] { return InPlay<Unit4Projectile2>().empty(); });
    Until([] { return !InPlay<Unit4Projectile2>().empty(); });
    victim.Kill(nullptr, false, false);
    play.Step();
    EXPECT_TRUE(InPlay<Unit4Projectile2>().empty());
}

TEST_F(Creatures, AMatronReplacesHerGroupAndStartsAfreshInHerNextLife) {
    Fight();
    UnitBase& matron = Plant("Unit5C1", 0);
    play.Wait(8);
    const std::size_t group = Living<Unit6C1>().size();
    ASSERT_GT(group, 1);
    EXPECT_FLOAT_EQ(Living<Unit6C1>()[0]->healthMax, 0.9f * CharacterData::Instance().GetBaseStat(16).heath);
    for (Unit6C1* sporeling : Living<Unit6C1>()) Slay(*sporeling);
    play.Wait(8);
    const std::vector<Unit6C1*> orphans = Living<Unit6C1>();
    EXPECT_EQ(orphans.size(), group);

    Slay(matron);
    Until([&] { return !matron.IsActive(); });
    ASSERT_EQ(&Plant("Unit5C1", 0), &matron);
    play.Wait(8);
    // Orphans of her first life don't count towards the new group: with a group of two, four are
    // alive here, and killing the two orphans leaves two without replacements.
    EXPECT_EQ(Living<Unit6C1>().size(), 2 * group);
    for (Unit6C1* orphan : orphans) Slay(*orphan);
    play.Wait(8);
    EXPECT_EQ(Living<Unit6C1>().size(), group);
}

}  // namespace
}  // namespace game
