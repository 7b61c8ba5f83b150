#pragma once

#include <string>
#include <string_view>

#include "foundation/SingletonView.h"
#include "units/UnitType.h"

namespace game {

enum class AdsLocation;

// The offers of help that rise above the train bar, each for a video: troops, a heal, more time and the advantage.
// One that is not taken stays until the battle ends.
class InstantOfferRow : public SingletonView<InstantOfferRow> {
public:
    void Configure(const Config& fields) override;
    void OnCreate() override;

    // With `customUnit` GOAL it offers the kind that the battle has chosen. A mage or giant holds play until taken.
    void ShowInstantTroops(bool isFree, UnitType customUnit);
    void ShowInstantHeal();
    void ShowInstantTime();
    void CheckPlayerMoreAdvantages();

private:
    Tween Raise(std::string_view offer);
    void HoldPlayForTroops();
    void Take(AdsLocation location, bool isFree, void (InstantOfferRow::*grant)());

    void HanderOnClickPlayerMoreAdvantages();
    void InstantTroopsActive();
    void InstantHealActive();
    void InstantTimeActive();
    void Adventages();

    float speedBtnSuport = 0;  // the seconds of a rise
    std::string riseSound_;
    bool canShowInstantTroops = true;
    bool canShowInstantHeal = true;
    bool canShowInstantTime = true;
    bool canShowInstantAdvantages = true;
    bool isFreeInstantTroops = false;
};

}  // namespace game
