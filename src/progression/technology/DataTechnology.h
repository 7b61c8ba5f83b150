#pragma once

#include "foundation/Prelude.h"

namespace game {

enum class TechnologyType {
    AtkTech,
    HpTech,
    ReceivedTech,
    PriceTech,
    PlayingGoldTech,
    AtkSpeedTech,
    MiningSpeedTech,
    GoldBagSizeTech,
    BonusGoldTech,
};

// How far the player has come with one technology.
struct DataTechnology {
    TechnologyType technology = TechnologyType::AtkTech;
    int amount = 0;  // a percent; for BonusGoldTech, gold per second
    int level = 0;
    int max = 0;  // the highest level

    bool CanImprove() const { return level < max; }

    Json ToJson() const;
    static DataTechnology FromConfig(const Config& saved);
};

}  // namespace game
