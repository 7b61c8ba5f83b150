#pragma once

#include <string>

#include "foundation/analytics/Vocabulary.h"
#include "foundation/popups/SingletonPopup.h"
#include "units/UnitType.h"

namespace game {

// The earlier skin screen's card: one unit type in one skin, with a button that buys the skin or, once owned, wears
// it. The skin screen took its place; this card stays for the offers that still point at a single skin.
class PopupSkinDetail final : public SingletonPopup<PopupSkinDetail> {
public:
    void OnCreate() override;

    // `tit` names the caller in the log line of a wear.
    void Show(UnitType unitType, UnitSkin unitSkin, std::string tit);
    void ShowSkin(UnitType unitType, UnitSkin unitSkin, std::string tit);
    void SetButton();
    void GetButton();

    UnitType type = UnitType::MINER;
    UnitSkin skin = UnitSkin::NONE;
    bool isUnlocked = false;
    int skinPrice = 0;
    bool isUnlockByGem = false;

private:
    void Buy();
    void Wear();

    UnitName unName = UnitName::Miner;
    SkinName skName = SkinName::None;
    std::string srcCoinValue;  // the unit and the spend source, as the spend reports name them
    std::string tit;
};

}  // namespace game
