/*
 * Spends power-ups through the battle's bar and measures their effects on a prepared field.
 * Prepare() starts the battle, places the units, sets how many of one power-up are owned and opens
 * the bar. The table kSpendings pairs a power-up with a function that reads one number off the
 * field, and the parameterised test compares that number before, during and after use. The single
 * tests cover repeated use, reused units, a finished battle and a press while the bar rearranges
 * itself.
 */
#include "battle_ui/effects/StatusOrder.h"
#include "battle_ui/powerups/BoosterManager.h"
#include "battle_ui/powerups/PowerupData.h"
#include "support/BattleTest.h"
#include "units/army/BaseArcher.h"
#include "units/army/Miner.h"

namespace game {
namespace {

using enum UnitType;

// A quiet field with one of each of the player's kinds, and an enemy swordman far away.
class BoosterBar : public BattleTest {
public:
    static UnitBase& Mine(UnitType type) { return *Game().GetPlayerTypeUnitList(type).at(0); }
    static UnitBase& Foe() { return *Game().GetEnemyTypeUnitList(SWORD).at(0); }
    // The counts are returned as float so that they fit the one signature that Spending::measure
    // has.
    static float Auras(UnitType type) { return static_cast<float>(Mine(type).GetNode().FindAll<StatusOrder>().size()); }
    static float Enemies() { return static_cast<float>(Game().GetEnemyTypeUnitList(SWORD).size()); }
    static float Gold() { return PlayerSide().gold; }
    static float HealthShare(const UnitBase& unit) { return unit.health / unit.healthMax; }

    static float Golden(UnitType type) {
        return static_cast<float>(
            std::ranges::count(Game().GetPlayerTypeUnitList(type), UnitSkin::GOLD, &UnitBase::unitSkin));
    }

    // Dividing by what the unit lets through cancels its own protection: with receivedDamage 0.2
    // the strike is 12.5 and costs 10, so a power-up that halves damage shows as 5. receivedDamage
    // must be below 1. The exchange returns the health after the strike and puts the old value
    // back, so measuring leaves no mark.
    static float LossFromTen(UnitBase& unit) {
        const float before = unit.health;
        Strike(unit, 10 / (1 - unit.receivedDamage));
        return before - std::exchange(unit.health, before);
    }

    float GiantHealthAfterASecond() {
        // Starting from half health leaves room for healing to show.
        Mine(GIANT).health = Mine(GIANT).healthMax / 2;
        play.Wait(1);
        return HealthShare(Mine(GIANT));
    }

    float MinionsOfTheNextCast() {
        // The list is returned by value, so the loop below does not walk the list that killing a
        // minion may change.
        const auto minions = [] { return Game().GetPlayerTypeUnitList(MINION); };
        for (UnitBase* minion : minions()) minion->Kill(&Foe(), false, false);
        // The old minions are dead by now, so those found here come from a single new cast.
        play.Until([&] { return !minions().empty(); }, "minion");
        return static_cast<float>(minions().size());
    }

protected:
    void Prepare(PowerupName name, int owned) {
        Fight();
        for (const UnitType type : kTrainableTypes) Place(type, false, -15);
        Place(SWORD, true, 15);
        // At a tenth of his health the swordman can show both heals: the full one brings his share
        // to 1, the minor one from 0.1 to 0.6.
        Mine(SWORD).health = Mine(SWORD).healthMax / 10;
        powerup = PowerupData::Instance().GetData(ToInt(name));
        // The count is set before the bar is opened, so that the bar has a button for it.
        powerup->SetAmount(owned);
        button = fmt::format("Booster{}", ToInt(name));
        Play("press btnSwicth");
    }

    Powerup* powerup = nullptr;
    std::string button;
};

// What is measured is `factor` times what it was plus `gain` while the power-up acts, and a timed one leaves no trace.
struct Spending {
    PowerupName name;
    float (*measure)(BoosterBar&);
    float factor = 1;
    float gain = 0;
    // How long after the tap the effect is measured; effects that need time to arrive set a longer
    // wait.
    double settleSeconds = 0.1;
};

void PrintTo(const Spending& spending, std::ostream* out) {
    *out << EnumName(spending.name);
}

using enum PowerupName;
// A factor of 0 makes the expected value independent of the one before, as for a full heal. The
// rage gains 2, one for the aura and one for the manager's flag. The elite's three counts are
// multiplied, so a missing kind gives 0; four of each give 64. Gold is counted in whole thousands,
// which hides small income.
const Spending kSpendings[] = {
    {MinerGoldRush, [](BoosterBar& t) { return static_cast<Miner&>(t.Mine(MINER)).mineSpeed; }, 2},
    {SwordmanRage, [](BoosterBar& t) { return t.Auras(SWORD) + BoosterManager::Instance().wasUseSwordmanRage; }, 1, 2},
    {ArcherRain, [](BoosterBar& t) { return t.Auras(ARCHER); }, 1, 1},
    {SpearmanMadness, [](BoosterBar& t) { return t.LossFromTen(t.Mine(SPEAR)); }, 0.5f},
    {MageOverpowered, [](BoosterBar& t) { return t.MinionsOfTheNextCast(); }, 2},
    {GiantStrength, [](BoosterBar& t) { return t.GiantHealthAfterASecond(); }, 1, 0.02f},
    {StatueDefense, [](BoosterBar& t) { return t.LossFromTen(t.Mine(GOAL)); }, 0},
    {StatueDefense, [](BoosterBar&) { return GameManager::Instance().listBaseArcher.at(0)->damage; }, 2},
    {HealAll, [](BoosterBar& t) { return t.HealthShare(t.Mine(SWORD)); }, 0, 1},
    {MinorHeal, [](BoosterBar& t) { return t.HealthShare(t.Mine(SWORD)); }, 1, 0.5f},
    {GoldenSwordman, [](BoosterBar& t) { return t.Golden(SWORD); }, 1, 1},
    {GoldenArcher, [](BoosterBar& t) { return t.Golden(ARCHER); }, 1, 1},
    {GoldenSpearman, [](BoosterBar& t) { return t.Golden(SPEAR); }, 1, 1},
    {SummonTheElite, [](BoosterBar& t) { return t.Golden(SWORD) * t.Golden(ARCHER) * t.Golden(SPEAR); }, 1, 64, 4},
    {GoldenMage, [](BoosterBar& t) { return t.Golden(MAGE); }, 1, 1, 1.1},
    {GoldenGiant, [](BoosterBar& t) { return t.Golden(GIANT); }, 1, 1, 1.1},
    {TrainingHaste, [](BoosterBar& t) { return t.Mine(SWORD).walkSpeed; }},
    {RainingGold, [](BoosterBar& t) { return std::floor(t.Gold() / 1000); }, 1, 1, 2},
    {FreezeTime, [](BoosterBar& t) { return t.Foe().walkSpeed; }, 0, 0.25f},
    {LightingStorm, [](BoosterBar& t) { return t.HealthShare(t.Foe()); }, 0.5f, 0, 1},
    {DivinePunishment, [](BoosterBar& t) { return t.Enemies(); }, 0, 0, 1.5},
};

class EveryPowerup : public BoosterBar, public testing::WithParamInterface<Spending> {};

TEST_P(EveryPowerup, IsSpentThroughTheBarActsAndEnds) {
    const Spending& spending = GetParam();
    Prepare(spending.name, 1);
    const float before = spending.measure(*this);

    play.Tap(button);
    play.Wait(spending.settleSeconds);
    EXPECT_NEAR(spending.measure(*this), before * spending.factor + spending.gain, 1e-3);
    EXPECT_EQ(powerup->Amount(), 0);
    EXPECT_EQ(play.IsShown("boosterClock"), powerup->duration > 0);

    play.Wait(powerup->duration + 1);
    Play("expect hidden " + button + "\n expect hidden boosterClock \n expect shown tmpContent");
    // Instant power-ups leave lasting results, such as golden troops, so only timed ones are
    // expected to return to the first value.
    if (powerup->duration > 0) {
        EXPECT_NEAR(spending.measure(*this), before, 1e-3);
    }
}

// The index keeps the test names unique, as googletest requires: StatueDefense has two rows.
INSTANTIATE_TEST_SUITE_P(, EveryPowerup, testing::ValuesIn(kSpendings),
                         [](const auto& row) { return fmt::format("{}{}", EnumName(row.param.name), row.index); });

TEST_F(BoosterBar, ASecondUseAddsItsTimeAndBothAreReported) {
    Prepare(MinerGoldRush, 2);
    powerup->duration = 20;
    // After 13 of the 20 seconds 7 are left, and the second use adds 20, giving 27. The flag is
    // therefore still set 26 seconds later and cleared by 27.5.
    Play("tap Booster0 \n wait 13 \n journal \n tap Booster0 \n expect text Booster0/mask/tmpMask == \"27\"");
    Play(R"(journal
            expect entries has {"name": "press_boosters"}
            expect entries has {"name": "resource_spend", "data": {"name": "MinerGoldRush", "amount": 1}})");
    BoosterManager::Instance().HealAll();
    EXPECT_EQ(BoosterManager::Instance().PowerupUse(), "MinerGoldRush_2HealAll_1");

    play.Wait(26);
    EXPECT_TRUE(BoosterManager::Instance().wasMinerGoldRush);
    play.Wait(1.5);
    EXPECT_FALSE(BoosterManager::Instance().wasMinerGoldRush);
}

TEST_F(BoosterBar, TheEndOfARageLeavesASwordmansNextLifeAlone) {
    Prepare(SwordmanRage, 1);
    play.Tap(button);
    UnitBase& first = Mine(SWORD);
    first.Kill(&Foe(), false, false);
    play.Wait(3);
    // Places swordmen until the pool hands out the one who died during the rage, so that he starts
    // a new life before the rage ends.
    while (&Place(SWORD, false, -15) != &first) {
    }
    // This aura belongs to the new life. When the rage ends it must not be removed along with the
    // old one.
    first.EnableBoosterVFX(true);
    play.Wait(powerup->duration);
    EXPECT_EQ(first.GetNode().FindAll<StatusOrder>().size(), 1);
}

TEST_F(BoosterBar, NothingIsSpentOnceTheResultIsFixed) {
    Prepare(HealAll, 1);
    Game().Win();
    play.Tap(play.Widget(button).rect.Centre());
    EXPECT_EQ(powerup->Amount(), 1);
}

// The bar closes up once a power-up's last is spent. A press in the next frame, on the one beside it, spends nothing:
// the finger lifts over the one after, where the bar has put neither.
TEST_F(BoosterBar, APressAsTheBarClosesUpSpendsNothing) {
    // A position in the saved list is the power-up's id: one of 7, two of 12, and one each of 16
    // and 17.
    Play(R"(set power_up [0,0,0,0,0,0,0,1,0,0,0,0,2,0,0,0,1,1,0,0]
        level 7
        press btnUnderstood
        press btnSwicth)");
    // The spot is noted before the bar closes up, because the button will have moved by the time
    // it is pressed.
    const Vec2 beside = play.Widget("Booster16").rect.Centre();
    play.Tap("Booster7");
    play.Tap(beside);
    play.Wait(1);
    Play(R"(expect key power_up == "[0,0,0,0,0,0,0,0,0,0,0,0,2,0,0,0,1,1,0,0]")");
}

}  // namespace
}  // namespace game
