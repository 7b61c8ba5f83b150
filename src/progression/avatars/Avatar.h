#pragma once

#include "engine/ui/View.h"
#include "foundation/Prelude.h"
#include "progression/avatars/ListedUnit.h"

namespace game {

// A unit's portrait with its level below, which opens the unit's info when tapped: the layout "progression/Avatar".
class Avatar : public View {
public:
    void Show(ListedUnit unit);

    // Catches up with the level and the skin of a player's unit.
    void LoadData();

    void OnCreate() override;

private:
    ListedUnit unit_;
};

}  // namespace game
