#pragma once

#include <string>

#include "battle/levels/Level.h"
#include "foundation/popups/SingletonPopup.h"

namespace game {

// The popup before every PvP match: both armies side by side, the opponent's name and power, and what a win brings.
// The caller has left the opponent in PvpLevelData and passes the level. A quick match plays within the daily quota
// and may look for another opponent; a conquer card plays at once; a tournament slot only shows.
class PopupConfirm final : public SingletonPopup<PopupConfirm> {
public:
    using BasePopup::Hide;

    // The conquer form. `onPlayClick` runs as the battle is about to load.
    void Show(const Level& shown, Action onPlayClick, const std::string& power);

    // The quick-match form, or a tournament slot's. `onHideCallback` runs when the popup is closed.
    void Show(const Level& shown, const std::string& power, Action onHideCallback, bool isInTournament);

    void OnQuickmatchPvpClick();
    void HandleButtonPlay();
    void OnFindClick();
    void Hide() override;

    void OnCreate() override;
    void OnStart() override;

private:
    void Open(const Level& shown, const std::string& power);
    void CheckData();
    void ShowArmy(UnitType type) const;
    void ShowRewardRow();

    Level level;
    RewardList rewards;
    bool isTournament = false;
    bool isStarting_ = false;
    Action playClickCallback;
    Action hideCallback;
};

}  // namespace game
