#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"

namespace services {

enum class AdFormat { Banner, Interstitial, Rewarded };

// What became of a request. A rewarded video that is watched to its end reports Rewarded, then Hidden.
enum class AdOutcome { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Rewarded, Hidden };

// A banner stands at the top centre. Its width is in density-independent units.
struct BannerStyle {
    int width = 0;
    engine::Color background;
};

struct AdRevenue {
    std::string countryCode;
    std::string unit;
    std::string format;
    std::string network;
    std::string placement;
    std::string networkPlacement;
    double dollars = 0;
};

// An ads network. A full-screen ad is loaded before it is shown, and showing it uses it up.
class Ads {
public:
    virtual ~Ads() = default;

    virtual void Initialise(const std::string& key, const std::string& userId) = 0;

    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsLoaded(AdFormat format) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    virtual void ShowBanner(const std::string& unit, const BannerStyle& style) = 0;
    virtual void HideBanner() = 0;

    engine::Event<AdFormat, AdOutcome> reported;
    engine::Event<const AdRevenue&> revenuePaid;
};

}  // namespace services
