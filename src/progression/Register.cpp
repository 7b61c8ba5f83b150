/*
 * Adds the progression screens to the catalogue: first the component types as one list, then the
 * popups, each paired with a closure that fetches its singleton and opens it. The closures capture
 * nothing, so a popup that needs a subject gets a fixed one written here.
 */
#include "battle/stats/CharacterData.h"
#include "foundation/Catalogue.h"
#include "progression/avatars/Avatar.h"
#include "progression/avatars/PopupInfoUnit.h"
#include "progression/skins/SkinData.h"
#include "progression/skins/older/PopupSetSkin.h"
#include "progression/skins/older/PopupSkinDetail.h"
#include "progression/skins/screen/PopupBuySkin.h"
#include "progression/skins/screen/SkinUnitPanel.h"
#include "progression/statues/SkinStatueManager.h"
#include "progression/statues/SkinStatuePanel.h"
#include "progression/talents/TalentDetail.h"
#include "progression/talents/TalentInfo.h"
#include "progression/technology/PopupTechnology.h"
#include "progression/upgrades/UpgradeEliteInfo.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "progression/upgrades/UpgradeUIManager.h"
#include "progression/widgets/UnitCard.h"
#include "progression/widgets/UnitSelectBar.h"

namespace game {

void RegisterProgression(Catalogue& catalogue) {
    catalogue.AddComponents<CharacterData, Avatar, UnitCard, UnitSelectBar, UpgradeInfo, TalentInfo, TalentDetail,
                            SkinUnitPanel, SkinStatuePanel, SkinData, SkinStatueManager>();

    catalogue.AddPopup<UpgradeUIManager>([] { UpgradeUIManager::Instance().Show(); });
    // The opening method differs by popup, here ShowEliteInfo and further down ShowPopupSkin; the
    // closure hides that, so the catalogue needs no common method name.
    catalogue.AddPopup<UpgradeEliteInfo>([] { UpgradeEliteInfo::Instance().ShowEliteInfo(); });
    catalogue.AddPopup<PopupTechnology>([] { PopupTechnology::Instance().Show(); });
    // Show needs a technology to open on, so the opener names one.
    catalogue.AddPopup<PopupCollectTechnology>(
        [] { PopupCollectTechnology::Instance().Show(TechnologyType::AtkTech); });
    catalogue.AddPopup<PopupInfoTechnology>([] { PopupInfoTechnology::Instance().Show(TechnologyType::HpTech); });
    catalogue.AddPopup<PopupBuySkin>([] { PopupBuySkin::Instance().ShowPopupSkin(); });
    catalogue.AddPopup<PopupSkinDetail>(
        [] { PopupSkinDetail::Instance().Show(UnitType::ARCHER, UnitSkin::ICE, "PopupSkinDetail"); });
    catalogue.AddPopup<PopupSetSkin>([] { PopupSetSkin::Instance().Show(UnitSkin::FIRE); });
    // OfPlayer runs inside the closure, so the player's unit is made at each opening and not at
    // registration.
    catalogue.AddPopup<PopupInfoUnit>([] { PopupInfoUnit::Instance().Show(ListedUnit::OfPlayer(UnitType::SWORD)); });
}

}  // namespace game
