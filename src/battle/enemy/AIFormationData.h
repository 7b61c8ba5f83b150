#pragma once

#include <map>
#include <vector>

#include "foundation/Singleton.h"
#include "units/UnitType.h"

namespace game {

// The tactics of the PvP and daily survival AI: each is a mix of kinds to build. They are those of the table
// "AIFormationData", unless the remote value "pvp_strategy" gives others.
class AIFormationData : public SingletonClass<AIFormationData> {
public:
    using Tactic = std::map<UnitType, int>;

    std::vector<Tactic> listFormations;

    AIFormationData() { InitData(); }

    // Reads them anew, as after a fetch of the remote values.
    void InitData();
};

}  // namespace game
