#pragma once

#include "engine/ui/View.h"
#include "foundation/Prelude.h"
#include "units/UnitType.h"

namespace game {

class Character;
class UnitCard;

// The part of the upgrade screen that shows one unit type, or the statue, and sells its next level.
class UpgradeInfo : public View {
public:
    // What led to a refresh, which decides the stat lines that pulse.
    enum class Cause { None, Upgrade, Talent };

    void ShowUnitInfo(UnitType type, Cause cause = Cause::None);

    UnitType ShownType() const { return tmpType; }  // GOAL for the statue
    int ShownLevel() const;

    // The shown type's row. The statue's archers stand in for the statue, whose talent slots they hold.
    Character& ShownCharacter() const;

    UnitCard& Card() const;

    void OnCreate() override;

private:
    void ShowUnit();
    void ShowStatue();
    void PulseChanges(Cause cause);
    void Upgrade();
    void RaiseLevel();
    void ReportUpgrade(int pricePaid) const;
    int Price() const;

    UnitType tmpType = UnitType::GOAL;
};

}  // namespace game
