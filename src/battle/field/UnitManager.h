#pragma once

#include "battle/BattleTypes.h"
#include "foundation/Prelude.h"

namespace game {

class Formation;

// One side's corner of the scene tree: its formation, and a parent node for each kind of unit.
class UnitManager : public Component {
public:
    Formation* formation = nullptr;

    void OnCreate() override;

    // Statues, bosses and scenery share the parent of OTHER.
    Node& GetUnitParent(UnitType type) const { return *parents_[type]; }

private:
    PerType<Node*> parents_;
};

}  // namespace game
