#pragma once

#include <array>

namespace game {

// The kinds of unit. Per-type tables are indexed by the value, and art and text keys are built from the name.
enum class UnitType { GOAL, BASE_ARCHER, MINER, SWORD, ARCHER, SPEAR, MAGE, GIANT, MINION, MINIBOSS, BOSS, OTHER };

// The six kinds that a side can train.
inline constexpr std::array kTrainableTypes{UnitType::MINER, UnitType::SWORD, UnitType::ARCHER,
                                            UnitType::SPEAR, UnitType::MAGE,  UnitType::GIANT};

// What a unit wears. Saved as the value; the name is the skin's name in the rigs.
enum class UnitSkin {
    NONE,
    BRONZE,
    SILVER,
    GOLD,
    STONE,
    BONE,
    DIAMOND,
    LEAF,
    ICE,
    FIRE,
    DRAGON,
    LOSTTRIBE,
    CHAOSLEGION,
    RISINGTOMB,
    JADEKINGDOM,
    GOLDENARMY,
    BLOODMOON,
    CURSEDPIRATES,
    UNITBOSSCHAPTER1,
    UNITBOSSCHAPTER2,
};

}  // namespace game
