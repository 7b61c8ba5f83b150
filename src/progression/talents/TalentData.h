#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/stats/TalentEffect.h"
#include "units/UnitType.h"

namespace game {

class Row;

// Only common talents lower the damage that a player's unit takes.
enum class TalentType { Common, Special };

// One row of the talent table: up to three passive bonuses for one unit type.
struct TalentData {
    int id = 0;
    UnitType unit = UnitType::GOAL;  // GOAL for the statue
    int unlockLevel = 0;             // the shown level from which it can be bought
    std::string name;
    std::array<float, 3> value{};  // each goes with the effect at the same place
    std::string desc;
    std::string idea;
    TalentType type = TalentType::Common;
    std::array<TalentEffect, 3> effect{};

    TalentData() = default;
    explicit TalentData(const Row& row);

    // The value of every entry that has that effect.
    std::vector<float> ValuesOf(TalentEffect wanted) const;

    int GemPrice() const;

    // What the player sees of it.
    std::string Title() const;
    std::string Description() const;
};

}  // namespace game
