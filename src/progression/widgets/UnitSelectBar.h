#pragma once

#include <functional>
#include <optional>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"
#include "units/UnitType.h"

namespace game {

// The tabs of the upgrade and skin screens: one for each trainable type and, as GOAL, one for the statue.
// A type that the story has yet to unlock shows the level that brings it, and ignores taps.
class UnitSelectBar : public View {
public:
    Event<UnitType> selected;

    // Does nothing when that tab is open already.
    void ChangeTo(UnitType type);
    UnitType Current() const { return currentSelectedType.value_or(UnitType::GOAL); }

    // Shows each type in the skin that it wears now.
    void RefreshPortraits();

    void OnCreate() override;

private:
    View& Tab(UnitType type) const;

    std::optional<UnitType> currentSelectedType;
};

}  // namespace game
