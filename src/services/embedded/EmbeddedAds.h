#pragma once

#include <memory>
#include <set>

#include "services/Ads.h"
#include "services/embedded/Switchboard.h"

namespace services {

// House cards in place of ads. They count real time, game time stands still under them, and they earn nothing.
class EmbeddedAds final : public Ads {
public:
    explicit EmbeddedAds(Switchboard& switchboard);
    ~EmbeddedAds() override;

    void Initialise(const std::string& key, const std::string& userId) override;
    void Load(AdFormat format, const std::string& unit) override;
    bool IsLoaded(AdFormat format) const override { return loaded_.contains(format); }
    void Show(AdFormat format, const std::string& unit) override;
    void ShowBanner(const std::string& unit, const BannerStyle& style) override;
    void HideBanner() override;

private:
    class Card;

    void ReportLater(AdFormat format, AdOutcome outcome);
    void ReportImpression(AdFormat format, const std::string& unit);

    Switchboard& switchboard_;
    std::set<AdFormat> loaded_;
    std::unique_ptr<Card> card_;
};

}  // namespace services
