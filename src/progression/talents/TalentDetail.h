#pragma once

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

class Character;
class TalentIcons;

// One talent slot on the upgrade screen: empty, filled, or locked until a level or a purchase.
class TalentDetail : public View {
public:
    static constexpr int kLevelSlot = 1;
    static constexpr int kShopSlot = 2;

    void InitData(const Character& unit, int slot, const TalentIcons& icons);

    // While a talent is being equipped: an open slot beckons and takes the tap, a locked one swallows it.
    void OfferAsChoice(Action choose);

private:
    bool isLocked = false;
};

}  // namespace game
