/*
 * Opens the skin screen, switches it between the unit tabs and the statue tab, and lets go of the
 * level map when it closes. ShowPopupSkin builds the cards first, then picks a tab, and shows the
 * popup last. The type of a chosen tab goes through ShowTab to the unit panel or the statue panel.
 * Hide undoes the steps of the opening and sends the balances and skins on by key.
 */
#include "progression/skins/screen/PopupBuySkin.h"

#include "engine/ui/Widgets.h"
#include "foundation/Const.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "home/older/map/SelecLevelManager.h"
#include "online/backend/PlayFapManager.h"
#include "online/backend/Sync.h"
#include "progression/skins/screen/SkinTutorial.h"
#include "progression/skins/screen/SkinUnitPanel.h"
#include "progression/statues/SkinStatuePanel.h"
#include "progression/widgets/Surroundings.h"
#include "progression/widgets/UnitSelectBar.h"

namespace game {

void PopupBuySkin::Configure(const Config& fields) {
    fields.Read("startSelectType", startSelectType);
    fields.Read("lockedList", lockedList);
    fields.Read("previewSizes", previewSizes);
}

void PopupBuySkin::ShowPopupSkin() {
    // A second call while the screen is up would add the cards and the subscription again.
    if (IsShowed()) return;
    SelecLevelManager::FreezeIfOpen();
    GlobalEventManager::Instance().OnClickTracking("skins");
    EnterProgressionScreen();

    SkinUnitPanel& units = Get<SkinUnitPanel>("body");
    units.Build(lockedList, previewSizes);

    const bool teach = SkinTutorial::IsDue();
    UnitSelectBar& tabs = Get<UnitSelectBar>("tabs");
    // Subscribed before ChangeTo, so that the first choice of a tab can reach ShowTab too.
    tabs.selected.Subscribe(*this, [this](UnitType type) { ShowTab(type); });
    tabs.ChangeTo(teach ? SkinTutorial::kUnit : startSelectType);
    // Begin needs the archer's tab, which ChangeTo has chosen just before.
    if (teach) AddRow<SkinTutorial>("", "progression/skins/SkinTutorial").Begin(*this, units);
    Show();
}

void PopupBuySkin::ShowTab(UnitType type) {
    const bool isStatue = type == UnitType::GOAL;
    SetVisible("unitRect", !isStatue);
    SetVisible("unitButtons", !isStatue);
    SetVisible("statueRect", isStatue);
    SetVisible("statueButtons", isStatue);
    // Both panels sit on the same node, and only the parts made visible above differ.
    if (isStatue) {
        Get<SkinStatuePanel>("body").OnStatueTabSelected();
    } else {
        Get<SkinUnitPanel>("body").OnUnitTabSeleted(type);
    }
}

void PopupBuySkin::Hide() {
    LeaveProgressionScreen();
    SelecLevelManager::ReleaseIfOpen();
    PlayFapManager::Instance().SendKeys({Const::GEM, Const::GOLD, Const::SHARD, Const::POWER_SCORE, Const::UNIT_SKIN,
                                         Sync::SKINSTATUE, Sync::SKINSHARDDATA});
    BasePopup::Hide(RestoreConfirmPopup);
}

void PopupBuySkin::ComingSoon() {
    EffectUIManager::Instance().SpawnMess(Localize("notice_coming_soon"));
}

}  // namespace game
