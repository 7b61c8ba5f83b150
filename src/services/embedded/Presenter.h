#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Owner.h"
#include "services/Ads.h"

namespace services {

// A full-screen house card while it is up. It ends, as an owner, when it is closed.
class AdCard : public engine::Owner {
public:
    virtual bool IsRewarded() const = 0;

    // How much of the wait is over, from 0 to 1: until an interstitial can be closed, or a rewarded card pays.
    virtual float Progress() const = 0;
    virtual int SecondsLeft() const = 0;

    // Does nothing while the card cannot be closed.
    virtual void Close() = 0;
    bool CanClose() const { return IsRewarded() || SecondsLeft() == 0; }
};

// Draws what the embedded services put before the player, in the game's own theme and language. The game provides one.
class Presenter {
public:
    // The name of an account, old or new, or nothing when the player cancels.
    using AccountChoice = std::function<void(std::optional<std::string>)>;

    virtual ~Presenter() = default;

    // The card is to be shown, over everything, for as long as it lasts.
    virtual void ShowAdCard(AdCard& card) = 0;
    virtual void ShowBanner(const BannerStyle& style) = 0;
    virtual void HideBanner() = 0;
    virtual void AskForAccount(const std::vector<std::string>& knownNames, AccountChoice choose) = 0;
};

}  // namespace services
