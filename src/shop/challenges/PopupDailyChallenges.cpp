#include "shop/challenges/PopupDailyChallenges.h"

#include "foundation/GlobalSetting.h"
#include "online/ads/AdsManager.h"
#include "shop/challenges/ItemDailyChallenge.h"

namespace game {
namespace {

// After a battle of this run, one return in two or so is followed by an interstitial.
constexpr int kInterstitialFrom = 51;
constexpr int kChances = 100;

}  // namespace

void PopupDailyChallenges::OnCreate() {
    OnTap("btnBack", [this] { OnHomeClick(); });
}

void PopupDailyChallenges::Show() {
    if (IsShowed()) return;
    BasePopup::Show();
}

void PopupDailyChallenges::OnHomeClick() {
    GlobalSetting& app = GlobalSetting::Instance();
    app.SetStatus(PLAYER_STATUS::NONE);
    if (app.completedLevel && RandomInt(0, kChances) >= kInterstitialFrom) AdsManager::Instance().ShowInter({});
    Hide();
}

void PopupDailyChallenges::PlayCombat() {
    ItemDailyChallenge::StartChallenge(PLAYER_STATUS::PLAYING_DAILY_COMBAT, false);
}

void PopupDailyChallenges::PlaySurvival() {
    ItemDailyChallenge::StartChallenge(PLAYER_STATUS::PLAYING_DAILY_SURVIVAL, false);
}

}  // namespace game
