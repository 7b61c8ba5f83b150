#pragma once

namespace game {

// What a unit is doing. DISABLED is knocked back; SPECIAL is a kind's own activity: mining, charging or summoning.
enum class UnitState {
    NONE,
    FORMATION,
    INTERCEPT,
    ATTACK,
    ATTACKING,
    RETREAT,
    DISABLED,
    RECOVER,
    DEAD,
    SPECIAL,
    CHEER
};

}  // namespace game
