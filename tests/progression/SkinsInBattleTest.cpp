/*
 * Checks in running battles what the skins of units and statues change. The tests of unit skins
 * start a fight, put a wearer against chosen victims and strike directly, so that one rule at a
 * time decides the result. The tests of statue skins measure both sides of a whole battle and
 * compare the figures with those under statue 1. Chances are estimated from many blows, which is
 * why they are compared within a tolerance.
 */
#include "battle/stats/Player.h"
#include "online/pvp/PvpLevelData.h"
#include "progression/skins/SkeletonSkinDatabase.h"
#include "progression/statues/SkinStatueManager.h"
#include "units/Arena.h"
#include "units/army/BaseArcher.h"
#include "units/army/Miner.h"

namespace game {
namespace {

using enum UnitSkin;

class SkinsInBattle : public Arena {
protected:
    // At a chance of 10 percent, 3000 blows give a standard deviation of about 0.55 points, so the
    // tolerance of 1.5 used below is nearly three of them. Fewer blows would make the test fail by
    // bad luck more often.
    static constexpr int kBlows = 3000;

    // The percent of `attacker`'s blows that leave `status` on `victim`.
    static float Chance(UnitBase& attacker, UnitBase& victim, Status status) {
        int taken = 0;
        for (int blow = 0; blow < kBlows; ++blow) {
            // Goes straight to the skin system instead of through Hit, so this counts the skin's
            // own effect. The status is cleared after every blow; otherwise one success would be
            // counted again on the blows that follow.
            attacker.skinSystem->Attack(victim, 1);
            taken += victim.unitStatus->IsContain(status);
            victim.unitStatus->Clear();
        }
        return 100.0f * static_cast<float>(taken) / kBlows;
    }
};

TEST_F(SkinsInBattle, ElementalSkinsAfflictAtTheirChanceAllButTheImmune) {
    struct Boss : UnitBase {
        Boss() { isBossType = true; }
    };
    const struct {
        UnitSkin skin;
        Status status;
        float chance;
        UnitSkin immune;
        bool onBosses;
    } cases[] = {{DIAMOND, Status::STUN, 6, BONE, false},
                 {LEAF, Status::POISON, 10, STONE, true},
                 {ICE, Status::FREEZE, 10, FIRE, false},
                 {FIRE, Status::IGNITE, 10, ICE, true}};
    Fight();
    Node& lair = World::Current().Scene().AddChild("Boss");
    lair.Add<Skeleton>();
    // Chance reads the victim's unitStatus, so a boss assembled by hand needs this component. It
    // goes on the node ahead of the unit itself.
    lair.Add<UnitStatus>();
    UnitBase& boss = lair.Add<Boss>();
    boss.health = kSturdy;
    UnitBase& statue = EnemyIn(NONE);
    // An ordinary unit is turned into a GOAL after it is placed, which is enough to make it immune
    // to all four elements.
    statue.type = GOAL;

    for (const auto& test : cases) {
        SCOPED_TRACE(EnumName(test.skin));
        UnitBase& wearer = EnemyIn(test.skin);
        EXPECT_NEAR(Chance(wearer, EnemyIn(GOLD), test.status), test.chance, 1.5);
        // For the boss it matters only whether the status can occur at all. The two immunities
        // below are exact: one affliction in 3000 blows fails them.
        EXPECT_EQ(Chance(wearer, boss, test.status) > 0, test.onBosses);
        EXPECT_EQ(Chance(wearer, EnemyIn(test.immune), test.status), 0);
        EXPECT_EQ(Chance(wearer, statue, test.status), 0);
    }
    for (const UnitSkin plain : {NONE, BRONZE, SILVER, GOLD, STONE, BONE, DRAGON, JADEKINGDOM, GOLDENARMY, BLOODMOON,
                                 CURSEDPIRATES, UNITBOSSCHAPTER1, UNITBOSSCHAPTER2}) {
        EXPECT_EQ(EnemyIn(plain).skinSystem->probability, 0) << EnumName(plain);
    }
}

TEST_F(SkinsInBattle, TheLostTribeIsPaidForKillsOnly) {
    Fight();
    UnitBase& hunter = EnemyIn(LOSTTRIBE);
    for (const auto& [type, bounty] :
         {std::pair{MINER, 100}, {MINION, 20}, {SWORD, 20}, {ARCHER, 30}, {SPEAR, 40}, {MAGE, 50}, {GIANT, 60}}) {
        UnitBase& victim = Dummy(type, kPlayer, 0);
        const float before = EnemySide().gold;
        // The first blow wounds, the second kills and the third lands on the dead. The gold is
        // compared after all three, so a payment for the wound, or a second one for the corpse,
        // would show up as a wrong sum.
        for (const float blow : {1.0f, kSturdy, kSturdy}) victim.Hit(blow, hunter, false, false, false);
        EXPECT_EQ(EnemySide().gold - before, bounty) << EnumName(type);
    }
}

TEST_F(SkinsInBattle, TheChaosLegionHealsOnItsOwnKindWhileLowAndAlive) {
    const struct {
        float health;
        UnitType victim;
        // Half of the blow comes back as health: 25 + 40 / 2 = 45. At 31 of 100 the wearer is no
        // longer low, and an archer is not of its kind, so neither heals. Half of 900 is cut off
        // at the maximum of 100, and a wearer at 0 stays dead.
        float blow, after;
    } cases[] = {
        {25, SWORD, 40, 45}, {31, SWORD, 40, 31}, {25, ARCHER, 40, 25}, {25, SWORD, 900, 100}, {0, SWORD, 40, 0}};
    Fight();
    UnitBase& wearer = EnemyIn(CHAOSLEGION);
    wearer.healthMax = 100;
    for (const auto& test : cases) {
        wearer.health = test.health;
        Dummy(test.victim, kPlayer, 0).Hit(test.blow, wearer, false, false, false);
        EXPECT_EQ(wearer.health, test.after);
    }
}

TEST_F(SkinsInBattle, TheRisingTombRisesOnceInEachLife) {
    Fight();
    UnitBase& wearer = EnemyIn(RISINGTOMB);
    // The second life uses the same unit after Recycle, so the revival spent in the first life has
    // to be available again. In both lives the first deadly strike ends at full health and the
    // second one kills.
    for (int life = 0; life < 2; ++life) {
        Strike(wearer, kSturdy * 2);
        EXPECT_EQ(wearer.health, wearer.healthMax);
        Strike(wearer, kSturdy * 2);
        EXPECT_FALSE(wearer.live);
        Recycle(wearer, RISINGTOMB);
    }
}

TEST_F(SkinsInBattle, EachSkinHasItsRigAndItsMix) {
    const struct {
        UnitSkin skin;
        UnitType type;
        char family;
        Names mix;
    } cases[] = {
        {GOLD, MINER, '0', {"Skins/GOLD/MINER", "Miner/cuochim"}},
        {STONE, MINER, '0', {"Skins/STONE/MINER", "Skins/STONE/CUOC"}},
        {JADEKINGDOM, GIANT, '1', {"Skins/JADEKINGDOM/GIANT", "Giant/Quorrel"}},
        {BLOODMOON, BASE_ARCHER, '2', {"Archer/Archer_Statue_0", "Skins/NONE/ARCHER"}},
        {UNITBOSSCHAPTER1, MAGE, '0', {"Skins/UNITBOSSCHAPTER1/MAGE"}},
        {UNITBOSSCHAPTER2, GIANT, '1', {"Skins/unitBoss/GIANT"}},
    };
    // Taken by value because the expected mix is completed here: skin_base and sd1 come first in
    // each list, ahead of the names in the table. The last character of dataAsset tells which
    // family of rigs was chosen.
    for (auto test : cases) {
        const SkeletonSkinDatabase wardrobe(nullptr, test.skin, true);
        test.mix.insert(test.mix.begin(), {"skin_base", "sd1"});
        EXPECT_EQ(wardrobe.dataAsset.back(), test.family);
        EXPECT_EQ(wardrobe.GetSkinmix(test.type), test.mix);
    }
}

// What a statue skin can change about a side.
struct Fortunes {
    float bag = 0, range = 0, startGold = 0, income = 0, supply = 0, miners = 0;
};

class StatueSkins : public Arena {
protected:
    // Both sides' fortunes in a new battle in which every side that can wear a skin wears that one.
    std::array<Fortunes, 2> Measure(int id, PLAYER_STATUS status) {
        Enter(status);
        SkinStatueManager::Instance().Bought(id);
        SkinStatueManager::Instance().Equip(id);
        PvpLevelData& pvp = PvpLevelData::Instance();
        // The statue is equipped once a battle is already entered, so the battle has to be built
        // again to start with it. In PvP the opponent is replaced by one that has nothing set but
        // the same statue, and the scene is reloaded; otherwise the battle is simply entered a
        // second time.
        if (pvp.pvpOpponentData) {
            *pvp.pvpOpponentData = {.skinStatue = id};
            LoadScene("GameLanscape");
            play.Step(2);
        } else {
            Enter(status);
        }

        std::array<Fortunes, 2> sides;
        for (const bool isEnemy : {kPlayer, kEnemy}) {
            const auto& guards = isEnemy ? Game().listBaseArcherEnemy : Game().listBaseArcher;
            // These figures are read before a miner is placed below, which would otherwise raise
            // the number of miners.
            sides[isEnemy] = {
                .range = guards.empty() ? 0 : guards.front()->attackRange,
                .startGold = Army::Of(isEnemy).gold,
                .supply = static_cast<float>(isEnemy ? EnemySide().maxPopulation : PlayerSide().population),
                .miners = static_cast<float>(Army::Of(isEnemy).unitNumber[MINER])};
            // This miner is here only to show the size of its bag. WipeOut then removes it with
            // the rest of the side, so that mined gold does not mix with the income measured next.
            sides[isEnemy].bag = dynamic_cast<Miner&>(Place(MINER, isEnemy, 0)).maxGold;
            WipeOut(isEnemy);
        }
        PassIntro(play);
        // Income starts as minus the gold before the wait and then has the gold after it added. A
        // side that goes from 200 to 240 in those five seconds has an income of 40.
        for (const bool isEnemy : {kPlayer, kEnemy}) sides[isEnemy].income = -Army::Of(isEnemy).gold;
        play.Wait(5);
        for (const bool isEnemy : {kPlayer, kEnemy}) sides[isEnemy].income += Army::Of(isEnemy).gold;
        return sides;
    }

    static void ExpectGain(const Fortunes& with, const Fortunes& without, const Fortunes& gain) {
        EXPECT_EQ(with.bag - without.bag, gain.bag);
        EXPECT_NEAR(with.range - without.range, gain.range, 0.5);  // each archer's range has a spread
        EXPECT_NEAR(with.startGold - without.startGold, gain.startGold, 2);
        EXPECT_NEAR(with.income - without.income, gain.income, 2);  // give or take one second's pay
        EXPECT_EQ(with.supply - without.supply, gain.supply);
        EXPECT_EQ(with.miners - without.miners, gain.miners);
    }
};

TEST_F(StatueSkins, EachGivesItsBonusToThePlayerAndOnlyInPvpToTheEnemy) {
    // Statue 1 serves as the baseline. If its 99 counted as a bonus, it would distort the
    // differences for the other statues. Statue 8 is the one with two effects: value_2 is its
    // starting gold and value_3 its income.
    files.Write("Data/SkinStatueData.txt", R"([
        {"#": "1", "Statue": "A", "value_2": "99"}, {"#": "2", "Statue": "B", "value_2": "30"},
        {"#": "4", "Statue": "C", "value_2": "3"}, {"#": "8", "Statue": "D", "value_2": "200", "value_3": "40"},
        {"#": "9", "Statue": "E", "value_2": "7"}, {"#": "10", "Statue": "F", "value_2": "2"}])");
    const std::pair<int, Fortunes> cases[] = {{2, {.bag = 30}},
                                              {4, {.range = 3}},
                                              {8, {.startGold = 200, .income = 40}},
                                              {9, {.supply = 7}},
                                              {10, {.miners = 2}}};
    for (const PLAYER_STATUS status : {PLAYER_STATUS::PLAYING_STORY, PLAYER_STATUS::PLAYING_PVP}) {
        const auto plain = Measure(1, status);
        for (const auto& [id, gain] : cases) {
            SCOPED_TRACE(fmt::format("skin {} in {}", id, EnumName(status)));
            const auto worn = Measure(id, status);
            ExpectGain(worn[kPlayer], plain[kPlayer], gain);
            // Outside PvP the enemy wears no statue, so its expected gain is a Fortunes of zeros.
            ExpectGain(worn[kEnemy], plain[kEnemy], status == PLAYER_STATUS::PLAYING_PVP ? gain : Fortunes{});
        }
    }
}

TEST_F(StatueSkins, TheShamanBringsNoMinersToAnEndlessBattle) {
    const auto plain = Measure(1, PLAYER_STATUS::PLAYING_ENDLESS);
    // The same statue gives two miners in the story and in PvP, so equality with the baseline
    // shows that the endless mode leaves them out.
    EXPECT_EQ(Measure(10, PLAYER_STATUS::PLAYING_ENDLESS)[kPlayer].miners, plain[kPlayer].miners);
}

}  // namespace
}  // namespace game
