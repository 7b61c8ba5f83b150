#pragma once

#include <memory>
#include <vector>

#include "foundation/popups/SingletonPopup.h"

namespace game {

class ItemPlayer;
class Player;

// The eight-player knock-out bracket: the player and seven generated opponents. Only the player's three matches are
// fought; the other pairings are drawn. Everything lives in PvpLevelData, in memory, so a tournament survives the
// trips to the battle but not a restart of the app.
class PopupTournament final : public SingletonPopup<PopupTournament> {
public:
    static constexpr int kEntryGems = 10;

    void Show();
    void OnEnrollClick();
    void OnPlayClick();
    void OnClaimRewardClick();
    void Close();
    void ShowPopupFacebookProfile();
    void Hide() override { Close(); }

    void OnCreate() override;

private:
    ItemPlayer& Slot(int round, int place) const;
    void OnFacebookLoginSuccess();
    Routine AwaitPicture();
    void ShowPicture();
    void AnnounceOpponent() const;

    Routine SetupFirstRound();  // the bots come in one by one, in the pairs already drawn
    void ShowFirstRound();
    void SetupSemiFinal();
    void SetupFinal();
    void ShowRoundToPlay() const;
    void ShowFirstRoundDecided(bool greyLosers);
    Routine StartRound();

    std::shared_ptr<Player> tournamentPlayer;  // the next opponent
    Task setup_;
    bool isStarting_ = false;
};

}  // namespace game
