#pragma once

#include <set>

#include "units/UnitType.h"

namespace game {

// The kinds of unit that the running battle fields: those that the player's train bar offers, and those that the
// level's enemy buys, starts with or is sent as reinforcements. Empty when no battle runs.
std::set<UnitType> KindsInBattle();

}  // namespace game
