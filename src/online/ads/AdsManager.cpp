/*
 * Decides whether an ad may run and makes sure the waiting screen goes on after an interstitial.
 * ShowInter checks the conditions, raises a loading cover, and OnCoverDone then goes to the ad
 * directly or through a remove-ads offer. MaxApplovin does the showing and reports back through
 * the callbacks given to it. The time of the last ad, shared by interstitials and videos, spaces
 * out the interstitials, and a saved count decides when the offer is due.
 */
#include "online/ads/AdsManager.h"

#include "engine/storage/Settings.h"
#include "foundation/AppConfig.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "online/account/FacebookLoginManager.h"
#include "online/ads/MaxApplovin.h"
#include "online/backend/Sync.h"
#include "services/Device.h"

namespace game {
namespace {

// The interstitials since the last remove-ads offer.
int ShownSinceOffer() {
    return The<Settings>().GetInt(Sync::REMOVEADSHOW);
}

// The value is stored first because SaveProgress reads it back from the settings by its key.
void SetShownSinceOffer(int count) {
    The<Settings>().SetInt(Sync::REMOVEADSHOW, count);
    FacebookLoginManager::Instance().SaveProgress(Sync::REMOVEADSHOW);
}

void Toast(const std::string& key) {
    EffectUIManager::Instance().SpawnMess(Localize(key));
}

void ShowBlackMask(bool shown) {
    EffectUIManager::Instance().blackMask->SetActive(shown);
}

}  // namespace

void AdsManager::Init() {
    // The interval counts from creation, so an interstitial is not due straight away.
    lastTimeShowAd = PreciseNow();
    max = &GetNode().Get<MaxApplovin>();
    max->Init();
}

void AdsManager::ShowBanner(bool show) {
    const AppConfig& config = AppConfig::Instance();
    if (!GlobalSetting::NetworkRequirement() || config.isMarketing) return;
    GlobalSetting& global = GlobalSetting::Instance();
    // Holds the outcome rather than the request: asking for a banner while ads are off records
    // false and hides it.
    global.isShownBanner = show && global.canShowAds && config.ACTIVE_BANNER;
    global.isShownBanner ? max->ShowBanner() : MaxApplovin::HideBanner();
}

// The density is the dpi over 160, rounded. At 320 dpi it is 2, so a screen 1280 high lies between
// 800 and 1440 and gives 46 * 2 = 92.
int AdsManager::GetBannerHeight() const {
    constexpr float kBaseDpi = 160;
    const services::ScreenMetrics screen = The<services::Device>().Screen();
    const int density = RoundToInt(screen.dpi / kBaseDpi);
    if (screen.height <= 400 * density) return 36 * density;
    return (screen.height <= 720 * density ? 46 : 54) * density;
}

bool AdsManager::canShowInterAd() const {
    // Whole seconds of the exact span: stamps cut to the second each would let an ad through up to a second early.
    const auto since = std::chrono::floor<std::chrono::seconds>(PreciseNow() - lastTimeShowAd);
    // Strictly greater: with a frequency of 30, a span of 30.9 seconds floors to 30 and is
    // refused, and 31 is the first to pass.
    return since > std::chrono::seconds(AppConfig::Instance().INTER_FREQUENCY_TIME());
}

void AdsManager::ShowInter(const AdsEvent::NoParamEvent& close) {
    if (showingLoadAd) return;
    const AppConfig& config = AppConfig::Instance();
    const bool isDue = GlobalSetting::Instance().canShowAds && config.ACTIVE_INTER_AD && canShowInterAd() &&
                       GlobalSetting::HighestLevelRequirement(config.INITIAL_AD_LEVEL());
    if (!isDue) Log::Info("[ADS MANAGER] Initial ad level when showing inter ad: [{0}]", config.INITIAL_AD_LEVEL());
    if (!isDue || !GlobalSetting::NetworkRequirement()) return Call(close);

    // Raised before the cover is requested, so the cover's callback can clear it however soon it
    // comes. The callback takes its own copy of `close`, since the reference may not outlive this
    // call.
    showingLoadAd = true;
    EffectUIManager::Instance().ShowLoadingAd(Guarded(*this, [this, close] { OnCoverDone(close); }));
}

// With interAdTimeToDisplay at 3, three shown interstitials bring the count to 3. The next cover
// then leads to the offer and resets the count to 0. The debug switch goes to the offer without
// that reset.
void AdsManager::OnCoverDone(const AdsEvent::NoParamEvent& close) {
    showingLoadAd = false;
    if (The<AdsEditor>().overrideRequirement) return OfferRemoveAds(close);
    if (ShownSinceOffer() != AppConfig::Instance().interAdTimeToDisplay)
        return CheckIntertitialAdConditionAndShow(close);
    OfferRemoveAds(close);
    SetShownSinceOffer(0);
}

// `close` is kept in a member because the offer can end in two ways: the panel's callback goes on
// to the interstitial, while taking the pack runs `close` with no ad. The flag stops a panel
// callback that comes after the pack was taken.
void AdsManager::OfferRemoveAds(const AdsEvent::NoParamEvent& close) {
    offering_ = true;
    interruptedClose_ = close;
    EffectUIManager::Instance().ShowRemoveAd(Guarded(*this, [this] {
        if (offering_) CheckIntertitialAdConditionAndShow(EndOffer());
    }));
}

void AdsManager::OnRemoveAdsOfferTaken() {
    EffectUIManager::Instance().DisplayPopupRemoveAds(false);
    ShowBlackMask(false);
    Call(EndOffer());
}

// Empties the stored callback as it hands it over, so it cannot run twice; a second call returns
// an empty one, which is skipped.
AdsEvent::NoParamEvent AdsManager::EndOffer() {
    offering_ = false;
    return std::exchange(interruptedClose_, {});
}

void AdsManager::CheckIntertitialAdConditionAndShow(const AdsEvent::NoParamEvent& close) {
    const bool isShown = max->ShowInter([this, close] {
        ShowBlackMask(false);
        Call(close);
        // The interval restarts when the ad ends, not when it begins.
        lastTimeShowAd = PreciseNow();
    });
    // With no ad ready the callback above is never stored, so `close` must run here or the screen
    // would stay waiting. The count and the time are left alone.
    if (!isShown) {
        Toast("notice_ad_not_ready_yet");
        return Call(close);
    }
    if (GlobalSetting::Instance().CheckStatus(PLAYER_STATUS::NONE)) ShowBlackMask(true);
    GlobalEventManager::Instance().OnShowInterAds();
    SetShownSinceOffer(ShownSinceOffer() + 1);
}

void AdsManager::ShowVideo(const AdsEvent::NoParamEvent& rewarded, const AdsEvent::NoParamEvent& close,
                           const Action& click, AdsLocation location) {
    if (!GlobalSetting::NetworkRequirement()) return Toast("notice_internet_connection_required");
    if (!MaxApplovin::CheckVideo()) {
        Toast("notice_ad_not_ready_yet");
        return max->LoadVideo();
    }
    const auto onClose = [this, close] {
        Call(close);
        ShowBlackMask(false);
        // A video also puts off the next interstitial, because both use this time.
        lastTimeShowAd = PreciseNow();
    };
    max->ShowVideo(rewarded, onClose, click, location);
}

}  // namespace game
