#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/stats/TalentEffect.h"
#include "units/UnitType.h"

namespace game {

class Row;

// One row of the skin catalogue: a skin's price and what it does to its wearer's stats.
struct SkinProperty {
    std::string Name;
    UnitSkin type = UnitSkin::NONE;
    int Id = -1;
    int price = 0;
    bool gemUnlock = false;  // the price is in gems, not in gold
    std::vector<float> value;
    std::vector<TalentEffect> talentValue;  // each goes with the value at the same place

    SkinProperty() = default;
    explicit SkinProperty(const Row& row);

    // The skin that the catalogue calls `name`, or NONE.
    static UnitSkin GetType(std::string_view name);

    // The value of the first entry with that effect, or 0, and the number of such entries.
    float ValueOf(TalentEffect effect) const;
    int CountOf(TalentEffect effect) const;

    // The skin's text on the skin screen, and in the older popups.
    std::string Description() const;
    std::string GetEffectInfo() const;
};

}  // namespace game
