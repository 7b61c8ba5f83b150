#pragma once

#include <memory>

#include "units/UnitType.h"

namespace game {

class Player;
struct Level;

enum class AvatarType { ENEMY, PLAYER };

// One unit type of either army, as a popup lists it before a battle.
struct ListedUnit {
    struct Stats {
        float hp = 0;
        float damage = 0;
        int price = 0;
    };

    UnitType unitType = UnitType::MINER;
    UnitSkin unitSkin = UnitSkin::NONE;
    AvatarType avatarType = AvatarType::PLAYER;
    int unitLevel = 1;  // as it is shown
    std::shared_ptr<const Player> opponent{};
    bool isConquer = false;

    static ListedUnit OfPlayer(UnitType type);
    static ListedUnit OfLevel(UnitType type, const Level& level);
    static ListedUnit OfOpponent(UnitType type, std::shared_ptr<const Player> opponent, bool isConquer);

    // What the coming battle will give it, although that battle's play context is not set yet.
    Stats BattleStats() const;
};

}  // namespace game
