#pragma once

#include "engine/ui/View.h"
#include "foundation/Prelude.h"
#include "shop/tasks/Achievement.h"

namespace game {

// One row of the tasks popup: what the task asks, how far the player has come, what it pays, and the buttons to claim
// it plainly or with a video that doubles the reward.
class Mission final : public View {
public:
    void OnCreate() override;

    void Init(const Achievement& definition);
    void UpdateItemDisplay(ACHIEVEMENTSTATUS status);

    ACHIEVEMENTTYPE Type() const { return type_; }
    ACHIEVEMENTSTATUS Status() const;

    void ClaimReward();
    void HandleButtonWatchVideo();
    void HandleVideoRewardClaim();

private:
    // Claims the task and shows `reward` being paid; nothing when the task is no longer claimable.
    void PayOnce(const GameReward& reward);

    ACHIEVEMENTTYPE type_{};
};

}  // namespace game
