#pragma once

#include "progression/widgets/UnitCard.h"

namespace game {

// A unit's stats on the skin screen. For a skin that it owns, and so wears, they show the skin's share; for another
// they show what each would become.
UnitCard::Lines GetInfo(UnitType type, UnitSkin skin, bool isUnlocked);
UnitCard::Lines GetMinionInfo();

}  // namespace game
