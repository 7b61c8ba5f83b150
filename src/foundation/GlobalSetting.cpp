/*
 * Keeps the app-wide switches in step with saved settings, listeners, the banner and the backend.
 * The ads switch is read from settings on creation, and RemoveAds later pushes a change out to
 * each of those places. A routine begun in OnStart supplies the one-second tick, and the static
 * checks answer from player data, configuration and the device when they are called.
 */
#include "foundation/GlobalSetting.h"

#include "engine/storage/Settings.h"
#include "foundation/AppConfig.h"
#include "foundation/Const.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/effects/Toasts.h"
#include "foundation/player/PlayerData.h"
#include "online/ads/AdsManager.h"
#include "online/backend/PlayFapManager.h"
#include "services/Device.h"

namespace game {

void GlobalSetting::OnCreate() {
    // With nothing saved, ads count as allowed.
    canShowAds = The<Settings>().GetBool(Const::SHOW_AD, true);
}

void GlobalSetting::OnStart() {
    StartRoutine(Counttime());
}

Routine GlobalSetting::Counttime() {
    while (true) {
        // The wait comes first, so the first tick arrives a second after the start rather than at
        // once.
        co_await Seconds(1);
        EvtCounttime.Raise();
    }
}

void GlobalSetting::SetSCREEN(GAMESCREEN screen) {
    // Raised before the assignment, so that a listener can compare the old screen in SCREEN() with
    // the new one in its argument.
    EvtChangeScene.Raise(screen);
    gameScreen = screen;
}

void GlobalSetting::ShowToast(const std::string& message) {
    EffectUIManager::Instance().Get<MyToast>("toast").ShowMess(message);
}

void GlobalSetting::RemoveAds() {
    // The choice is saved and the flag cleared before the event goes out, so listeners that look
    // at canShowAds already find it false.
    The<Settings>().SetBool(Const::SHOW_AD, false);
    canShowAds = false;
    EvtChangeAdsState.Raise(false);
    AdsManager::Instance().ShowBanner(false);
    PlayFapManager::Instance().UpdateUserData({{Const::REMOVE_ADS, "0"}});
}

bool GlobalSetting::HighestLevelRequirement(int level) {
    return PlayerData::Instance().HighestLevel() >= level;
}

bool GlobalSetting::PvpRequirement() {
    return HighestLevelRequirement(AppConfig::Instance().PVP_LEVEL_UNLOCK());
}

bool GlobalSetting::NetworkRequirement() {
    return The<services::Device>().IsReachable();
}

}  // namespace game
