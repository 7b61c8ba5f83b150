/*
 * Opens and closes the upgrade screen and connects its tabs to the unit details and the talent
 * list. Every tab choice, including the first one made by Show, runs through the same handler.
 * Hide takes back the marks that Show set and sends the saved keys to the backend.
 */
#include "progression/upgrades/UpgradeUIManager.h"

#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "home/hub/HomeManager.h"
#include "online/backend/PlayFapManager.h"
#include "progression/talents/TalentInfo.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "progression/widgets/Surroundings.h"
#include "progression/widgets/UnitSelectBar.h"
#include "shop/store/FreeGold.h"

namespace game {
namespace {

// The camp keeps the flag while the screen is open over it.
void MarkOpenAtHome(bool open) {
    // The camp may not exist, so it is looked up without being required.
    HomeManager* home = HomeManager::Existing();
    if (home && GlobalSetting::Instance().SCREEN() == GAMESCREEN::HOME) home->isShowUpgrade = open;
}

}  // namespace

void UpgradeUIManager::Show() {
    GlobalEventManager::Instance().OnClickTracking("upgrade");
    kFreeGoldVideos.ResetIfNewDay();
    EnterProgressionScreen();
    MarkOpenAtHome(true);

    UnitSelectBar& tabs = Get<UnitSelectBar>("tabs");
    tabs.selected.Subscribe(*this, [this](UnitType type) {
        Get<UpgradeInfo>("body").ShowUnitInfo(type);
        Get<TalentInfo>("talents").ScrollToTop();
    });
    // Choosing the tab after subscribing lets this choice reach the handler, which fills the body
    // for the statue.
    tabs.ChangeTo(UnitType::GOAL);
    BasePopup::Show();
}

void UpgradeUIManager::Hide() {
    LeaveProgressionScreen();
    MarkOpenAtHome(false);
    PlayFapManager::Instance().SendKeys(
        {Const::GOLD, Const::GEM, Const::POWER_SCORE, Const::STATUE_LEVEL, Const::UNIT_TALENT, Const::UNIT_LEVEL});
    BasePopup::Hide(RestoreConfirmPopup);
}

void UpgradeUIManager::RefreshTalents() {
    // Existing is used so that a closed screen is left alone.
    if (UpgradeUIManager* open = Existing()) open->Get<TalentInfo>("talents").ShowTalentInfo();
}

}  // namespace game
