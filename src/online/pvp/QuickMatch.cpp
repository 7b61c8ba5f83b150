#include "online/pvp/QuickMatch.h"

#include "engine/storage/Settings.h"
#include "foundation/AppConfig.h"
#include "foundation/GlobalSetting.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/popups/Notices.h"
#include "foundation/saving/Saved.h"
#include "foundation/util/FunctionCommon.h"
#include "online/pvp/PopupConfirm.h"
#include "online/pvp/PvpLevelData.h"

namespace game {
namespace {

constexpr float kShortestSearch = 1.2f;
constexpr float kLongestSearch = 2;

}  // namespace

void ShowQuickMatch() {
    PvpLevelData& pvp = PvpLevelData::Instance();
    if (!pvp.pvpLevelData || !pvp.pvpOpponentData) return;
    const std::string power = std::to_string(PvpLevelData::GetPowerScore(*pvp.pvpOpponentData));
    PopupConfirm::Instance().Show(
        *pvp.pvpLevelData, power,
        [] {
            GlobalSetting& setting = GlobalSetting::Instance();
            setting.SetStatus(PLAYER_STATUS::NONE);
            setting.SetMode(PLAY_MODE::NONE);
            PvpLevelData& left = PvpLevelData::Instance();
            left.ClearConquerTracking();
            left.pvpGameRewardsList.clear();
        },
        false);
}

void PrepareQuickMatch() {
    GlobalSetting::Instance().SetStatus(PLAYER_STATUS::PLAYING_PVP);
    GlobalSetting::Instance().SetMode(PLAY_MODE::PVP);
    PvpLevelData& pvp = PvpLevelData::Instance();
    pvp.SetConquerRewards();
    pvp.pvpOpponentData = pvp.CreateAnOpponent();
    pvp.CreatePvpLevel(*pvp.pvpOpponentData);
}

void FindQuickMatch() {
    if (!GlobalSetting::NetworkRequirement()) return ShowNoNetwork();
    if (!GlobalSetting::PvpRequirement()) {
        const int unlockLevel = AppConfig::Instance().PVP_LEVEL_UNLOCK();
        return PopupNotification::Instance().Show(Localize("notice_title"), Localize("notice_pass_level", unlockLevel));
    }

    PopupLoading& loading = PopupLoading::Instance();
    loading.Show(Localize("notice_title"), Localize("notice_finding_opponent"));
    PrepareQuickMatch();

    // The search ends with the loading popup, which gives up by itself if something holds it too long.
    FunctionCommon::DelayTime(loading, RandomFloat(kShortestSearch, kLongestSearch),
                              [&loading] { loading.Hide(ShowQuickMatch); });
}

void QuickMatchQuota::ResetIfNewDay() {
    Settings& saved = The<Settings>();
    const std::string lastInstant = FormatDateTime(FunctionCommon::EndOfDay(Now()));
    if (saved.GetString(kResetKey) == lastInstant) return;
    saved.SetInt(kCountKey, 0);
    saved.SetString(kResetKey, lastInstant);
}

// A count of matches is never below none, so that a kept negative one gives no matches beyond the quota.
int QuickMatchQuota::pvpDailyTime() {
    return SavedInt{kCountKey}.Read();
}

bool QuickMatchQuota::TryTake() {
    ResetIfNewDay();  // a match taken after midnight is the new day's, though its popup opened the day before
    if (pvpDailyTime() >= kMatchesPerDay) return false;
    The<Settings>().SetInt(kCountKey, pvpDailyTime() + 1);
    return true;
}

}  // namespace game
