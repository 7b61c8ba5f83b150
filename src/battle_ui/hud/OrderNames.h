#pragma once

#include <array>
#include <string>

#include "battle/BattleTypes.h"
#include "engine/core/Text.h"

namespace game {

inline constexpr std::array kOrders{GlobalOrder::RETREAT, GlobalOrder::DEFEND, GlobalOrder::ATTACK};

// "retreat", "defend" or "attack": what an order's widgets and its icon are named after.
inline std::string OrderName(GlobalOrder order) {
    return engine::ToLower(engine::EnumName(order));
}

}  // namespace game
