#pragma once

#include <array>
#include <string>

#include "foundation/popups/SingletonPopup.h"
#include "online/backend/PlayFapManager.h"

namespace game {

// The honor board and the weekly board, with the player's own row. The backend is asked at most once in a reload
// period; in between, the lists that are held are shown again.
class PopupPvpLeaderboard final : public SingletonPopup<PopupPvpLeaderboard> {
public:
    enum class BarType { DAILY, WEEKLY };

    void OnCreate() override;
    void Show();
    void Hide() override;

private:
    void LoadHonorBoard();
    void ShowHonorRows(const PlayFapManager::Members& members);
    void AddRows(BarType board, const PlayFapManager::Members& members);
    void EndLoading();
    void ChangeLeaderboardTo(BarType type);
    void HandleCountTime();

    BarType selected_ = BarType::DAILY;
    std::array<std::string, 2> ownRanks_;  // by board; empty where the player is not listed
};

}  // namespace game
