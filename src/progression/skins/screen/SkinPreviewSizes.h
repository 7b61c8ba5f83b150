#pragma once

#include "engine/core/Config.h"
#include "units/UnitType.h"

namespace game {

// How big the skin screen draws a figure: small on a card of the list, larger on the stage of the selected skin. The
// giant, bulky as he is, has sizes of his own, so that his skins read as well as the others'. A card draws a figure
// smaller still, and off its middle, where that keeps all of it on the card.
struct SkinPreviewSizes {
    float card = 0;
    float giantCard = 0;
    float stage = 0;
    float giantStage = 0;

    float Card(UnitType unit) const { return unit == UnitType::GIANT ? giantCard : card; }
    float Stage(UnitType unit) const { return unit == UnitType::GIANT ? giantStage : stage; }

    static SkinPreviewSizes FromConfig(const engine::Config& fields) {
        return {.card = fields.Get<float>("card"),
                .giantCard = fields.Get<float>("giantCard"),
                .stage = fields.Get<float>("stage"),
                .giantStage = fields.Get<float>("giantStage")};
    }
};

}  // namespace game
