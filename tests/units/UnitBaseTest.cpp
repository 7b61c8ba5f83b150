/*
 * Checks the behaviour that units share: stats, places, targets, blows, deaths, heals and clips.
 * Each test starts a battle, sets up a few units and then either calls one method directly or lets
 * time run. Dummies serve where a unit must not act by itself, placed soldiers where its own
 * behaviour or its army's count matters. Level data is filled in before Fight, while upgrades,
 * skins and orders are set before the units they concern are placed.
 */
#include "battle/army/Formation.h"
#include "battle/field/HpBar.h"
#include "battle/field/UnitManager.h"
#include "battle/stats/CharacterData.h"
#include "progression/skins/SkinSystemBase.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "shop/tasks/AchievementManager.h"
#include "units/Arena.h"

namespace game {
namespace {

using Units = Arena;

TEST_F(Units, StatsComeFromTheOwnSidesLevelAndSkin) {
    level.enemyUnits = {{.type = SWORD, .level = 4}};
    level.reinforcements = {{.type = SWORD, .amount = 1, .level = 9}};
    Fight();
    // Comes before the soldier is placed, as the stats checked below are those it was given on
    // spawning. The enemy and the reinforcement ignore this level: their health is 1.5 times the
    // base at level 4 and twice the base at level 9.
    UnitUpgrade::Instance().SetLevel(SWORD, 2);
    UnitUpgrade::Instance().SetEquipSkin(SWORD, UnitSkin::BRONZE);
    const Character& row = CharacterData::Instance().GetData(SWORD);

    const UnitBase& own = Place(SWORD, kPlayer, -5);
    EXPECT_EQ(own.unitSkin, UnitSkin::BRONZE);
    EXPECT_EQ(own.health, row.FINALHP());
    EXPECT_EQ(Game().SpawnGoldenUnit(SWORD, kPlayer, true)->unitSkin, UnitSkin::GOLD);
    EXPECT_FLOAT_EQ(Place(SWORD, kEnemy, 5).health, row.heath * 1.5f);
    EXPECT_FLOAT_EQ(Game().SpawnReinforceUnit(level.reinforcements[0])->health, row.heath * 2);
}

TEST_F(Units, EachKindTakesThePlaceThatTheArmysOrderAndItsOwnGiveIt) {
    using enum GlobalOrder;
    // The kind's order decides, and the army's order shifts the line that a defender holds. Each
    // kind adds its own distance, mirrored for the enemy: a defending sword stands at -11.3 + 2.3
    // = -9, an enemy spear at 11.3 - 2.5 = 8.8. With the army attacking, the player's spear waits
    // at 16.2 - 33 + 2.5 = -14.3.
    const struct {
        UnitType type;
        bool isEnemy;
        GlobalOrder army, kind;
        float x;
    } cases[] = {
        {SWORD, kPlayer, DEFEND, DEFEND, -11.3f + 2.3f},
        {ARCHER, kPlayer, DEFEND, DEFEND, -11.3f + 1.8f},
        {SPEAR, kEnemy, DEFEND, DEFEND, 11.3f - 2.5f},
        {GIANT, kEnemy, DEFEND, DEFEND, 11.3f - 3.5f},
        {SPEAR, kPlayer, ATTACK, DEFEND, 16.2f - 33 + 2.5f},
        {GIANT, kPlayer, ATTACK, DEFEND, 16.2f - 27.5f + 3.5f},
        {ARCHER, kPlayer, DEFEND, ATTACK, 11.3f},
        {GIANT, kPlayer, DEFEND, ATTACK, 5.5f + 11.3f},
        {SWORD, kPlayer, DEFEND, RETREAT, -22},
    };
    Fight();
    Game().SAFE_X = -1;  // nobody picks a fight
    for (const auto& test : cases) {
        SCOPED_TRACE(EnumName(test.type));
        Army& army = Army::Of(test.isEnemy);
        army.globalOrder = test.army;
        army.dictUnitOrder[test.type] = test.kind;
        // Starts one unit off its place, so standing still would fail.
        UnitBase& unit = Place(test.type, test.isEnemy, test.x + 1);
        unit.health = kSturdy;
        play.Wait(2);
        EXPECT_NEAR(unit.x, test.x, 0.01);
        WipeOut(test.isEnemy);
    }
}

TEST_F(Units, TheNearestEnemyIsTheTargetUnlessOrdersOrTheBaseShelterIt) {
    Fight();
    UnitBase& spearman = Place(SPEAR, kPlayer, 0);
    // With no enemy unit on the field the statue is the nearest enemy.
    EXPECT_EQ(spearman.FindNearestEnemy(), Game().enemyGoal);
    UnitBase& first = Dummy(MINER, kEnemy, 2, 4);
    UnitBase& second = Dummy(MINER, kEnemy, 2, 6);
    EXPECT_EQ(spearman.FindSuitableEnemy(), &first);

    // A step from 2 to 2.6 takes the miners out of the range in which she picks a fight by
    // herself; an order to attack lifts that limit.
    first.x = second.x = 2.6f;
    EXPECT_EQ(spearman.FindSuitableEnemy(), nullptr);
    PlayerSide().dictUnitOrder[SPEAR] = GlobalOrder::ATTACK;
    EXPECT_EQ(spearman.FindSuitableEnemy(), &first);

    // Just past SAFE_X the miners no longer count, though they are nearer than the statue that is
    // returned.
    first.x = second.x = Game().SAFE_X + 0.1f;
    EXPECT_EQ(spearman.FindNearestEnemy(), Game().enemyGoal);
}

TEST_F(Units, ABlowGoesThroughCounterArmourAndPoison) {
    Fight();
    Character& row = CharacterData::Instance().GetData(SWORD);
    row.counterUnit = {MAGE};
    row.advantageUnit = {SPEAR};
    UnitBase& attacker = Dummy(SWORD, kPlayer, 0);
    Afflict<POISON>(attacker);
    // Armour of 0.2 leaves 80 of 100 and the attacker's poison takes another twentieth, which
    // makes 76. Against a kind in counterUnit that doubles to 152, against one in advantageUnit it
    // halves to 38.
    for (const auto& [type, loss] : {std::pair{ARCHER, 76.0f}, {MAGE, 152.0f}, {SPEAR, 38.0f}}) {
        UnitBase& victim = Dummy(type, kEnemy, 1);
        victim.receivedDamage = 0.2f;
        victim.Hit(100, attacker, false, true, true);
        EXPECT_NEAR(Lost(victim), loss, 0.01);
    }
}

TEST_F(Units, AKnockThrowsAllButAGiantWhoThenGetUpAgain) {
    Fight();
    UnitBase& attacker = Dummy(SPEAR, kPlayer, 4);
    UnitBase& giant = Dummy(GIANT, kEnemy, 5);
    UnitBase& archer = Dummy(ARCHER, kEnemy, 5);
    // The first flag asks for the knock. The attacker stands at 4, so the archer is thrown to the
    // right, away from the blow.
    for (UnitBase* victim : {&giant, &archer}) victim->Hit(1, attacker, true, false, false);
    Until([&] { return archer.state == UnitState::RECOVER; });
    EXPECT_GT(archer.x, 6);
    EXPECT_EQ(giant.x, 5);
    Until([&] { return archer.state != UnitState::RECOVER; }, 1.1);
    EXPECT_NEAR(archer.y, 0, 0.01);
}

TEST_F(Units, ADeathIsCountedOnceEvenWhenABurnKillsInsideTheBlow) {
    Fight();
    EnemySide().dictTactic = {{SWORD, 0}};
    UnitBase& victim = Place(SWORD, kEnemy, 5);
    int deaths = 0;
    victim.DeathEvent.Subscribe(Game(), [&] { ++deaths; });

    struct Torch : SkinSystemBase {
        // Runs inside Hit, so the burn can kill before the blow has finished its own work.
        void Attack(UnitBase& target, float damage) override { Afflict<IGNITE>(target, damage); }
    };
    UnitBase& attacker = Dummy(ARCHER, kPlayer, 0);
    attacker.skinSystem = std::make_unique<Torch>();
    // The blow alone would leave 1 health; the burn takes it. The knock is asked for as well, so
    // the state below also shows that it didn't replace DEAD.
    victim.Hit(victim.health - 1, attacker, true, false, false);
    // Killing a dead unit again must change none of the counts below.
    victim.Kill(nullptr, false, false);

    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(victim.state, UnitState::DEAD);
    EXPECT_EQ(EnemySide().unitNumber[SWORD], 0);
    // Seeded with 0 above, so a death counted twice would read 2.
    EXPECT_EQ(EnemySide().dictTactic[SWORD], 1);
    EXPECT_EQ(AchievementManager::Instance().GetAchievementData(ACHIEVEMENTTYPE::DAILY_kill_swordman).progress, 1);
    EXPECT_TRUE(Game().enemyUnit->formation->unitList().empty());
    EXPECT_NEAR(Until([&] { return !victim.IsActive(); }), 2, 0.05);
}

TEST_F(Units, HealsStopAtFullHealthAndMoveTheBar) {
    Fight();
    UnitBase& unit = Place(SPEAR, kPlayer, -5);
    Strike(unit, unit.health * 0.9f);
    unit.HealPercentOfHP(50);
    // A tenth is left after the strike, and half of the maximum is added to it: 0.6.
    EXPECT_NEAR(unit.hpBar->HP(), unit.healthMax * 0.6f, 0.01);
    unit.HealToFullHP();
    EXPECT_EQ(unit.hpBar->HP(), unit.healthMax);
}

TEST_F(Units, TheEndlessPanelLosesTheHealthThatWasReallyLost) {
    level.enemyStartUnits = {{.type = SPEAR, .amount = 1}};
    Fight(PLAYER_STATUS::PLAYING_ENDLESS);
    play.Wait(3);
    const auto shown = [&] {
        // The label is read one frame later, when the panel has caught up.
        play.Step();
        return std::stoi(play.Widget("tvPlayerStatueHP").text);
    };
    const int before = shown();
    UnitBase& unit = Place(SPEAR, kPlayer, -10);
    const int full = before + TruncateToInt(unit.healthMax);
    EXPECT_EQ(shown(), full);

    unit.receivedDamage = 0.5f;
    unit.Hit(100, unit, false, false, false);
    unit.Ignite(10);
    // Half of the 100 is absorbed, which leaves 50, and the burn takes its 10 in full.
    EXPECT_EQ(shown(), full - 60);
    // The first blow far exceeds the remaining health and the second hits a dead unit. The panel
    // must drop by no more than the unit still had, which brings it back to the value before the
    // unit was placed.
    for (int i = 0; i < 2; ++i) unit.Hit(kSturdy, unit, false, false, false);
    EXPECT_EQ(shown(), before);
}

TEST_F(Units, LightningHalvesAndTheDivineStrikeKills) {
    Fight();
    UnitBase& struck = Dummy(SWORD, kEnemy, 8);
    UnitBase& doomed = Dummy(GIANT, kEnemy, 9);
    struck.StartRoutine(struck.SpawnStorm(0.1f));
    doomed.StartRoutine(doomed.SpawnDivinePunishment(0.1f));
    play.Wait(1.2);
    // Exactly half, so a second bolt or a further loss would show.
    EXPECT_EQ(struck.health, kSturdy / 2);
    EXPECT_LT(struck.x, 8);
    EXPECT_EQ(doomed._skeleton->CurrentClip(), "Giant/divine");
}

TEST_F(Units, AnAuraLeavesTheSidesColourAlone) {
    Fight();
    UnitBase& archer = Place(ARCHER, kEnemy, 5);
    // A copy, so that it keeps the colour from before the aura.
    const Color red = archer._skeleton->teamColor;
    archer.ArcherRain(1);
    EXPECT_EQ(archer._skeleton->teamColor, red);
}

// Catches a clip, sound or arrow that some skin lacks, and a unit that is left waiting for a clip that was cut short.
TEST_F(Units, InAMeleeOfEverySkinNobodyGetsStuck) {
    Fight();
    for (const UnitSkin skin : EnumValues<UnitSkin>()) {
        for (const UnitType type : kFighterTypes) {
            Game().SpawnUnitWithCustomPosition(type, kEnemy, 0, skin, false)->SetPosition(RandomFloat(0, 8), 0, 4);
            // Enemies wear the skin itself, while the player's side equips nothing past
            // CURSEDPIRATES: later skins fall back to that one.
            UnitUpgrade::Instance().SetEquipSkin(type, std::min(skin, UnitSkin::CURSEDPIRATES));
            Place(type, kPlayer, RandomFloat(-8, 0), RandomFloat(0, 8));
        }
    }
    PlayerSide().SetGlobalOrder(GlobalOrder::ATTACK);
    EnemySide().SetGlobalOrder(GlobalOrder::ATTACK);

    std::map<const UnitBase*, int> framesWithoutClip;
    Until(
        [&] {
            for (const UnitBase* unit : Game().playerUnitList) {
                if (unit->type == GOAL) continue;
                int& frames = framesWithoutClip[unit];
                // Counts frames in a row in which a living, unstunned unit plays no clip; one good
                // frame resets it. A short gap between clips is therefore allowed.
                frames = unit->live && !unit->_skeleton->IsPlaying() && !unit->IsStunned() ? frames + 1 : 0;
                // Equality and not "at least", so a unit that stays stuck is reported once and not
                // on every further frame.
                if (frames == 10) ADD_FAILURE() << EnumName(unit->type) << " is stuck in " << EnumName(unit->state);
            }
            // Ends the melee when either side has thinned out, without waiting for the last
            // fighters.
            return Game().IsOver() || Game().playerUnitList.size() < 20 || Game().enemyUnitList.size() < 20;
        },
        120);
}

TEST_F(Units, WinnersCheerAndLosersGrieve) {
    Fight();
    const UnitBase& winner = Place(SWORD, kPlayer, -10);
    const UnitBase& loser = Place(MINER, kEnemy, 10);
    Game().Win();
    play.Step(2);
    // A prefix is enough for the winner's clip, while the loser's is matched in full.
    EXPECT_THAT(std::string(winner._skeleton->CurrentClip()), testing::StartsWith("Sword/cheer"));
    EXPECT_EQ(loser._skeleton->CurrentClip(), "Miner/lose");
}

}  // namespace
}  // namespace game
