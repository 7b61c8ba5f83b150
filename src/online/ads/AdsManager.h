#pragma once

#include "foundation/Singleton.h"
#include "online/ads/AdsEvent.h"

namespace game {

enum class AdsLocation;
class MaxApplovin;

// A debug switch: the remove-ads offer comes before every interstitial. Reach it with The<AdsEditor>().
struct AdsEditor {
    bool overrideRequirement = false;
};

// The only door to advertising: it decides whether an ad may be shown, and never credits anything. Each scene has its
// own. Screens that offer a video for a reward call WatchVideo rather than ShowVideo.
class AdsManager final : public SingletonComponent<AdsManager> {
public:
    bool showingLoadAd = false;

    void OnCreate() override { Init(); }

    void ShowBanner(bool show);

    // In the units of the 1920x1080 canvas.
    int GetBannerHeight() const;

    // Runs `close` once, when the screen may go on: after an interstitial, or at once when none is due. A call made
    // while the cover of an earlier one shows is dropped. The cover waits in game time.
    void ShowInter(const AdsEvent::NoParamEvent& close);

    // Shows an interstitial now, due or not.
    void CheckIntertitialAdConditionAndShow(const AdsEvent::NoParamEvent& close);

    // Offline, or with no video loaded, there is only a toast and no action runs.
    void ShowVideo(const AdsEvent::NoParamEvent& rewarded, const AdsEvent::NoParamEvent& close, const Action& click,
                   AdsLocation location);

    bool canShowInterAd() const;

    // Whether the remove-ads offer stands in for an interstitial right now.
    bool IsInRemoveAdsOffer() const { return offering_; }

    // The pack was taken from that offer: its panel closes, and the screen that was waiting goes on.
    void OnRemoveAdsOfferTaken();

private:
    void Init();
    void OnCoverDone(const AdsEvent::NoParamEvent& close);
    void OfferRemoveAds(const AdsEvent::NoParamEvent& close);
    AdsEvent::NoParamEvent EndOffer();

    MaxApplovin* max = nullptr;
    PreciseTime lastTimeShowAd;
    bool offering_ = false;
    AdsEvent::NoParamEvent interruptedClose_;
};

}  // namespace game
