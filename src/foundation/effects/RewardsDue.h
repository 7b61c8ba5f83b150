#pragma once

#include <string_view>

#include "battle_ui/rewards/GameReward.h"
#include "engine/scene/Component.h"

namespace game {

// Rewards that the player has been given and that are not credited yet, kept in the save under a key of their own, so
// that closing or killing the game in between loses none of them. Whoever credits a list forgets it in the same
// frame, which the settings store writes whole or not at all, so a list is paid once: by its crediting, or else at the
// next start.
struct RewardsDue {
    std::string_view key;

    void Owe(const RewardList& rewards) const;
    void Forget() const;
};

// The list that the reward overlay is showing, its random entries drawn.
inline constexpr RewardsDue kDueFromOverlay{"REWARDS_DUE_OVERLAY"};
// What a battle's claim pays while its ad bonus waits for an answer.
inline constexpr RewardsDue kDueFromClaim{"REWARDS_DUE_CLAIM"};

// On the app's object: credits, when the app starts, whatever the last run left owing.
class RewardsDueAtStart : public Component {
public:
    void OnStart() override;
};

}  // namespace game
