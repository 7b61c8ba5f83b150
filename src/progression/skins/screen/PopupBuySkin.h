#pragma once

#include <vector>

#include "foundation/popups/SingletonPopup.h"
#include "progression/skins/screen/SkinPreviewSizes.h"
#include "units/UnitType.h"

namespace game {

// The skin screen: a tab of skins for each unit type and one for the statue. A player who has cleared two levels is
// first shown round it, with a free skin for the archer.
class PopupBuySkin : public SingletonPopup<PopupBuySkin> {
public:
    void ShowPopupSkin();

    // Sends the wallet and the worn skins to the backend as it closes.
    void Hide() override;

    // The toast for a skin that is announced but cannot be had yet.
    static void ComingSoon();

    void Configure(const Config& fields) override;

private:
    void ShowTab(UnitType type);

    UnitType startSelectType = UnitType::SWORD;
    std::vector<UnitSkin> lockedList;
    SkinPreviewSizes previewSizes;
};

}  // namespace game
