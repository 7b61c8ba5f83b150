#pragma once

#include <vector>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"
#include "progression/skins/screen/SkinPreviewSizes.h"
#include "units/UnitType.h"

namespace game {

class SkinUnitItem;

// The unit tabs of the skin screen: the list of skins, the selected one's preview, and the ways to come by it.
class SkinUnitPanel : public View {
public:
    // Makes a card for each row of the catalogue. The skins of `lockedList` are only announced.
    void Build(const std::vector<UnitSkin>& lockedList, const SkinPreviewSizes& sizes);

    void OnUnitTabSeleted(UnitType type);

    // Previews the card's skin and, if the unit type owns it, puts it on.
    void OnItemSelected(SkinUnitItem& item);

    // Gives the open tab's type the card's skin and puts it on, with a flourish.
    void Grant(SkinUnitItem& item);

    // Null for a skin that the catalogue lacks.
    SkinUnitItem* ItemOf(UnitSkin skin) const;

private:
    void Refresh();
    void UpdateSkinUnitDisplay(const SkinUnitItem& item);
    void OnClickBuySkinUnit();
    void HandleVideoReward(SkinUnitItem& item);

    std::vector<SkinUnitItem*> skinUnitItems;
    SkinUnitItem* currentItemSelect = nullptr;
    UnitType currentType = UnitType::MINER;
    SkinPreviewSizes sizes_;
};

}  // namespace game
