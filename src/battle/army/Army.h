#pragma once

#include <map>

#include "battle/BattleTypes.h"
#include "foundation/Prelude.h"

namespace game {

// What the two sides keep alike: gold, the count, supply and power of their units, and their orders.
class Army : public Component {
public:
    float gold = 0;
    GlobalOrder globalOrder = GlobalOrder::DEFEND;
    std::map<UnitType, GlobalOrder> dictUnitOrder;  // a global order overwrites every entry

    PerType<float> unitCost;
    PerType<int> unitPopulation;  // the supply that one unit takes
    PerType<int> unitNumber;
    PerType<float> unitPower;
    int totalUnitNumber = 0;  // the supply in use

    // The army of PlayerControl or of EnemyControl.
    static Army& Of(bool isEnemy);

    // A negative amount spends. The enemy takes whole coins only.
    virtual void AddGold(float amount) = 0;

    // A unit reports its spawn with +1 and its death with -1.
    virtual void UpdateUnitNumber(UnitType type, int amount) = 0;

    // For a statue skin to call while the side is set up.
    void UpdateStartMiner(int value) { startMiner += value; }

    // Whether the kind takes orders on this side.
    bool IsContain(UnitType type) const { return dictUnitOrder.contains(type); }
    bool HasOrder(UnitType type, GlobalOrder order) const;

    // The fighting kind with the most power, the earlier one of equals; GOAL when none has any.
    UnitType StrongestType() const;

protected:
    // Enters the kinds from MINER to `last` in the table of orders.
    void CommandKindsUpTo(UnitType last);

    void LoadPrices();
    void OrderAll(GlobalOrder order);

    // Keeps the kind's count and moves one unit's power.
    void CountUnits(UnitType type, int amount);
    float Power() const { return power_; }

    int startMiner = 2;

private:
    float PowerOfOne(UnitType type) const;

    float power_ = 0;
};

}  // namespace game
