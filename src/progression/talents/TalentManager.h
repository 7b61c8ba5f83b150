#pragma once

#include "units/UnitType.h"

namespace game::TalentManager {

// The extra units of a trainable type with which the equipped talents start the player's battle. Never a mage.
int StartUnits(UnitType type);

}  // namespace game::TalentManager
