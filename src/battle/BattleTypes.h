#pragma once

#include <array>

#include "engine/core/Names.h"
#include "units/UnitType.h"

namespace game {

enum class GlobalOrder { RETREAT, DEFEND, ATTACK };

enum class GameResult { WIN, LOSE, TIE, NONE };

// How the enemy buys units and gives orders. The level tables hold the value.
enum class AIType { DEBUG_LAZY, NORMAL, DEBUG_MIMIC, RANDOM, DEBUG_F2_A_MOVE, TUTORIAL, PVP, DAILY_SURVIVAL };

// The trainable kinds that fight.
inline constexpr std::array kFighterTypes{UnitType::SWORD, UnitType::ARCHER, UnitType::SPEAR, UnitType::MAGE,
                                          UnitType::GIANT};

// One value for each kind of unit.
template <class T>
class PerType {
public:
    constexpr T& operator[](UnitType type) { return values_[engine::ToInt(type)]; }
    constexpr const T& operator[](UnitType type) const { return values_[engine::ToInt(type)]; }

private:
    std::array<T, engine::ToInt(UnitType::OTHER) + 1> values_{};
};

// The field is mirrored on x: this is the sign of a side's own half.
constexpr float SideSign(bool isEnemy) {
    return isEnemy ? 1.0f : -1.0f;
}

}  // namespace game
