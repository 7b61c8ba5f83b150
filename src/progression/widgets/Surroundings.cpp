/*
 * Adjusts the HUD and the level-confirm popup as a progression screen opens or closes, and picks
 * the offer for a player who is short. The three offers for missing funds turn on one saved
 * number: while BOUGHT_PACK_2 is 0 they show the starter pack, and after that each has a fallback
 * of its own. No state is kept here, as everything goes through Settings and the singletons.
 */
#include "progression/widgets/Surroundings.h"

#include "engine/storage/Settings.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/popups/Notices.h"
#include "progression/avatars/Avatar.h"
#include "shop/packs/TimedPackPopups.h"

namespace game {
namespace {

constexpr float kShopPacks = 0;
constexpr float kShopGems = 0.5f;
constexpr float kShopGold = 1;

bool IsStarterPackTaken() {
    return The<Settings>().GetInt("BOUGHT_PACK_2") != 0;
}

void OfferStarterPack() {
    PopupLimitedStarterPack::Instance().Show();
}

}  // namespace

void EnterProgressionScreen() {
    EffectUIManager::Instance().hUDManager->SetActive(true);
    // The popup is only made transparent, not closed; RestoreConfirmPopup undoes this by setting
    // alpha back to 1.
    if (const auto& confirm = PopupManager::Instance().popupConfirm) confirm->GetNode().alpha = 0;
}

void LeaveProgressionScreen() {
    GlobalEventManager::UpdatePowerScore();
    // On every other screen the HUD that EnterProgressionScreen switched on stays up.
    if (GlobalSetting::Instance().SCREEN() == GAMESCREEN::LEVEL)
        EffectUIManager::Instance().hUDManager->SetActive(false);
}

void RestoreConfirmPopup() {
    const auto& confirm = PopupManager::Instance().popupConfirm;
    if (!confirm) return;
    confirm->GetNode().alpha = 1;
    for (Avatar* avatar : confirm->GetNode().FindAll<Avatar>()) avatar->LoadData();
}

void OfferGold() {
    IsStarterPackTaken() ? EffectUIManager::Instance().OnShopClick(kShopGold) : OfferStarterPack();
}

void OfferSkinFunds() {
    IsStarterPackTaken() ? ShowNotEnoughGold() : OfferStarterPack();
}

void OfferCurrency(bool isGem) {
    IsStarterPackTaken() ? EffectUIManager::Instance().OnShopClick(isGem ? kShopGems : kShopGold) : OfferStarterPack();
}

void OpenShopPacks() {
    if (!GlobalSetting::Instance().isShowTutorial) EffectUIManager::Instance().OnShopClick(kShopPacks);
}

void OfferStrengthPack() {
    if (!GlobalSetting::Instance().isShowTutorial) PopupLimitedPack::Instance().Show();
}

}  // namespace game
