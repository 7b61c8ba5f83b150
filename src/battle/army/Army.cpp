/*
 * Does the bookkeeping that both sides share: prices, orders, and the count and power of each
 * kind. PlayerControl and EnemyControl build on it and are reached through Of. A kind takes orders
 * only if it has an entry in dictUnitOrder, and CountUnits moves the total power together with the
 * power of the kind, which StrongestType compares.
 */
#include "battle/army/Army.h"

#include "battle/army/PlayerControl.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/stats/Character.h"
#include "foundation/data/DataManager.h"
#include "progression/upgrades/UnitUpgrade.h"

namespace game {

namespace {

constexpr float kBasePowerShare = 0.9f;
constexpr float kPowerPerLevel = 0.1f;
constexpr float kPowerPerFellowArcher = 0.25f;

// Kinds not named here keep 0, and PowerOfOne lets them weigh nothing.
constexpr PerType<float> unitPowerFactor = [] {
    PerType<float> factor;
    factor[UnitType::SWORD] = 1;
    factor[UnitType::ARCHER] = 1;
    factor[UnitType::SPEAR] = 2;
    factor[UnitType::MAGE] = 4;
    factor[UnitType::GIANT] = 6;
    factor[UnitType::MINION] = 0.5f;
    return factor;
}();

}  // namespace

void Army::CommandKindsUpTo(UnitType last) {
    for (const UnitType type : EnumValues<UnitType>()) {
        // Relies on the order of the enum: a kind placed between MINER and the last one joins the
        // table by its place alone.
        if (type >= UnitType::MINER && type <= last) dictUnitOrder[type] = GlobalOrder::DEFEND;
    }
}

Army& Army::Of(bool isEnemy) {
    if (isEnemy) return EnemyControl::Instance();
    return PlayerControl::Instance();
}

bool Army::HasOrder(UnitType type, GlobalOrder order) const {
    const auto entry = dictUnitOrder.find(type);
    return entry != dictUnitOrder.end() && entry->second == order;
}

UnitType Army::StrongestType() const {
    const UnitType strongest = std::ranges::max(kFighterTypes, {}, [this](UnitType type) { return unitPower[type]; });
    // With no power anywhere, max would still name the first fighter, SWORD.
    return unitPower[strongest] > 0 ? strongest : UnitType::GOAL;
}

// Both sides pay the player's prices.
void Army::LoadPrices() {
    for (const UnitType type : kTrainableTypes) {
        const Character& row = DataManager::Instance().Character(type);
        unitCost[type] = static_cast<float>(row.FINALPRICE());
        unitPopulation[type] = row.population;
    }
}

void Army::OrderAll(GlobalOrder order) {
    globalOrder = order;
    for (auto& [type, typeOrder] : dictUnitOrder) typeOrder = order;
}

// A unit is weighed while it is counted, so that it takes away what it brought.
void Army::CountUnits(UnitType type, int amount) {
    if (amount > 0) unitNumber[type] += amount;
    // Exactly one unit's power moves, whatever the size of the amount, so callers pass +1 or -1.
    // At level 0 the first archer brings 1 and the second 1.25; when one of the two dies, it is
    // weighed at a count of two and takes 1.25 away again.
    const float change = amount < 0 ? -PowerOfOne(type) : PowerOfOne(type);
    if (amount < 0) unitNumber[type] += amount;
    power_ += change;
    unitPower[type] += change;
}

// Both sides are weighed by the player's upgrade levels.
float Army::PowerOfOne(UnitType type) const {
    if (unitPowerFactor[type] == 0) return 0;
    const auto shownLevel = static_cast<float>(UnitUpgrade::Instance().GetLevel(type) + 1);
    // Level 0 gives 0.9 + 0.1 = 1, and each level after it adds a tenth.
    const float multiplier = kBasePowerShare + kPowerPerLevel * shownLevel;
    const int fellows = type == UnitType::ARCHER ? std::max(unitNumber[type] - 1, 0) : 0;
    return unitPowerFactor[type] * multiplier + kPowerPerFellowArcher * multiplier * static_cast<float>(fellows);
}

}  // namespace game
