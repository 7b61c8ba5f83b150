#pragma once

#include <memory>
#include <vector>

#include "engine/core/Calendar.h"
#include "foundation/popups/SingletonPopup.h"

namespace game {

class PlayerItemPvP;
class Player;

// The conquer lobby: a few generated opponents that stay the same across visits until the set is refreshed, free
// once twelve hours have passed and before that for a video. A new set is saved together with the time of the
// refresh, so that leaving the lobby at any moment keeps the two in step.
class PopupPvPLobby final : public SingletonPopup<PopupPvPLobby> {
public:
    using BasePopup::Hide;
    static constexpr std::chrono::hours kRefreshPeriod{12};

    void Show(bool showLoading);
    void HandleCountTime();
    void OnResetClick();
    void OnWatchClick();
    void OnHomeClick();
    void ShowPopupFacebookProfile();
    void Hide() override;

    void Configure(const Config& fields) override;
    void OnCreate() override;

private:
    // Makes and keeps a new opponent for every card, and starts a new period.
    std::vector<std::shared_ptr<Player>> RenewOpponents() const;

    void OnFacebookLoginSuccess();
    void ShowPlayerPicture();
    Routine AwaitPicture();
    Routine Open(bool showLoading);
    Routine LoadingPause();
    Routine FillCards(bool refreshing);

    std::vector<int> cardIds_;
    std::vector<PlayerItemPvP*> listConquerOpponent;
    DateTime lastReset{};
    Task filling_;
};

}  // namespace game
