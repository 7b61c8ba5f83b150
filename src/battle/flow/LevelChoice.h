#pragma once

#include "battle/levels/Level.h"

namespace game {

// The level that the play context points at; one that is not playable when there is none. A story selection is used up.
Level TakeChosenLevel();

}  // namespace game
