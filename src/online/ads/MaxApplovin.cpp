/*
 * Connects the game to the ads service: it loads and shows the ads and turns the reported outcomes
 * into the callbacks of whoever asked. A show call stores its callbacks and then starts the ad;
 * OnInterstitial or OnVideo later runs them and asks for the next ad. There is one slot per
 * callback, so one interstitial and one video can be pending at a time. Paid revenue is added to a
 * saved total and logged.
 */
#include "online/ads/MaxApplovin.h"

#include "engine/storage/Settings.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/effects/EffectUIManager.h"
#include "shop/tasks/AchievementManager.h"

namespace game {
namespace {

using services::AdFormat;
using services::AdOutcome;
using services::Ads;

constexpr services::BannerStyle kBanner{.width = 320, .background = {1, 1, 1, 0}};
constexpr char kTotalRevenue[] = "Total_Revenue";

// The slot is emptied before the call. A repeated outcome then finds nothing to run, and an action
// that starts another ad can fill the slot without having it cleared afterwards.
void RunOnce(Action& action) {
    Call(std::exchange(action, {}));
}

}  // namespace

void MaxApplovin::Configure(const Config& fields) {
    fields.Read("idSDK", idSDK);
    fields.Read("bannerID", bannerID);
    fields.Read("interID", interID);
    fields.Read("rewardID", rewardID);
}

void MaxApplovin::Init() {
    InitSdk();
    // One event serves all formats, so it is sorted here; outcomes of other formats are ignored.
    The<Ads>().reported.Subscribe(*this, [this](AdFormat format, AdOutcome outcome) {
        if (format == AdFormat::Interstitial) OnInterstitial(outcome);
        if (format == AdFormat::Rewarded) OnVideo(outcome);
    });
    The<Ads>().revenuePaid.Subscribe(*this, OnRevenuePaid);
}

// Both kinds are requested at once, so that one may be ready by the time it is first wanted.
void MaxApplovin::InitSdk() const {
    The<Ads>().Initialise(idSDK, "USER_ID");
    LoadInter();
    LoadVideo();
}

// Offline the request is dropped without a word to the caller.
void MaxApplovin::Load(AdFormat format, const std::string& unit) {
    if (GlobalSetting::NetworkRequirement()) The<Ads>().Load(format, unit);
}

bool MaxApplovin::CheckInter() {
    return The<Ads>().IsLoaded(AdFormat::Interstitial);
}

bool MaxApplovin::CheckVideo() {
    return The<Ads>().IsLoaded(AdFormat::Rewarded);
}

void MaxApplovin::ShowBanner() const {
    The<Ads>().ShowBanner(bannerID, kBanner);
}

void MaxApplovin::HideBanner() {
    The<Ads>().HideBanner();
}

// False means that `close` was neither kept nor run, so the caller must run it. True means it will
// run when the ad is hidden or fails to display.
bool MaxApplovin::ShowInter(AdsEvent::NoParamEvent close) {
    if (!CheckInter()) {
        LoadInter();
        return false;
    }
    // Stored before the ad starts, so that even an immediate outcome finds it.
    InterClose = std::move(close);
    The<Ads>().Show(AdFormat::Interstitial, interID);
    Log::Info("[MAX]Show interstitial ad");
    return true;
}

void MaxApplovin::ShowVideo(AdsEvent::NoParamEvent rewarded, AdsEvent::NoParamEvent close, Action click,
                            AdsLocation location) {
    // With no video loaded, a load is started and none of the three callbacks is kept or run.
    if (!CheckVideo()) return LoadVideo();
    Log::Info("[MAX] Show video reward ad");
    // The new callbacks also replace leftovers, such as the reward of a video that was closed
    // early or a click that never came.
    VideoRewarded = std::move(rewarded);
    VideoClose = std::move(close);
    RewardClick = std::move(click);
    // The mask is not lowered in this class; the `close` given by AdsManager does that.
    EffectUIManager::Instance().blackMask->SetActive(true);
    GlobalEventManager::Instance().OnShowVideoAds(location);
    The<Ads>().Show(AdFormat::Rewarded, rewardID);
}

void MaxApplovin::OnInterstitial(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Hidden:
        // A failed display also runs the callback, or the waiting screen would never go on. Only
        // an ad that was really closed sends the event.
        case AdOutcome::DisplayFailed:
            RunOnce(InterClose);
            if (outcome == AdOutcome::Hidden) GlobalEventManager::Instance().Send("ads_inter_closed");
            return LoadInter();
        // A failed load is asked for again at once, while the pending callback stays untouched.
        case AdOutcome::LoadFailed: return LoadInter();
        default: return;
    }
}

// The reward hangs on its own outcome, not on closing: a video hidden early runs only VideoClose.
// As the two slots are separate, a reward reported after the closing still finds its callback. A
// failed load is not repeated here; the next attempt to show a video asks for one.
void MaxApplovin::OnVideo(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Clicked: return RunOnce(RewardClick);
        case AdOutcome::Rewarded:
            RunOnce(VideoRewarded);
            AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::DAILY_watch_video_ads, true);
            return AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::ACHIEVEMENT_watch_video, true);
        case AdOutcome::Hidden:
        case AdOutcome::DisplayFailed: RunOnce(VideoClose); return LoadVideo();
        default: return;
    }
}

// With 0.50 saved and 0.02 paid, the saved total becomes 0.52, while the event carries just the
// 0.02 of this ad.
void MaxApplovin::OnRevenuePaid(const services::AdRevenue& revenue) {
    Settings& settings = The<Settings>();
    settings.SetFloat(kTotalRevenue, settings.GetFloat(kTotalRevenue) + static_cast<float>(revenue.dollars));
    The<services::Analytics>().LogEvent("paid_ad_impression", {{"countryCode", revenue.countryCode},
                                                               {"ad_unit", revenue.unit},
                                                               {"ad_format", revenue.format},
                                                               {"ad_network", revenue.network},
                                                               {"placement", revenue.placement},
                                                               {"networkPlacement", revenue.networkPlacement},
                                                               {"currency", "usd"},
                                                               {"value", revenue.dollars}});
}

}  // namespace game
