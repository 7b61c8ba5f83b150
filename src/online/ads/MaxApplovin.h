#pragma once

#include <string>

#include "foundation/Prelude.h"
#include "online/ads/AdsEvent.h"
#include "services/Ads.h"

namespace game {

enum class AdsLocation;

// The gateway to the ads network. It keeps one interstitial and one video loaded, runs the actions of whoever asked for
// an ad, each at most once, and reports revenue. When to show what is for AdsManager to say.
class MaxApplovin final : public Component {
public:
    void Configure(const Config& fields) override;
    void Init();

    void LoadInter() const { Load(services::AdFormat::Interstitial, interID); }
    void LoadVideo() const { Load(services::AdFormat::Rewarded, rewardID); }
    static bool CheckInter();
    static bool CheckVideo();

    void ShowBanner() const;
    static void HideBanner();

    // With nothing loaded, both only ask for a load. `close` also runs when the ad fails to display.
    bool ShowInter(AdsEvent::NoParamEvent close);
    void ShowVideo(AdsEvent::NoParamEvent rewarded, AdsEvent::NoParamEvent close, Action click, AdsLocation location);

private:
    void InitSdk() const;
    static void Load(services::AdFormat format, const std::string& unit);
    void OnInterstitial(services::AdOutcome outcome);
    void OnVideo(services::AdOutcome outcome);
    static void OnRevenuePaid(const services::AdRevenue& revenue);

    std::string idSDK;
    std::string bannerID;
    std::string interID;
    std::string rewardID;
    AdsEvent::NoParamEvent InterClose;
    AdsEvent::NoParamEvent VideoRewarded;
    AdsEvent::NoParamEvent VideoClose;
    Action RewardClick;
};

}  // namespace game
