#pragma once

#include <string>

#include "engine/ui/View.h"
#include "online/backend/PlayFapManager.h"

namespace game {

// One row of a leaderboard.
class ItemRank final : public View {
public:
    void Load(const PlayFabLeaderboardMember& member);

    // Makes this the player's own row, which is hidden while nobody is logged in.
    void SetupPlayerInfomation(const std::string& rankPosition);

private:
    void DisableBackgroundAndRankIcon(bool top);
};

}  // namespace game
