#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle_ui/rewards/GameReward.h"
#include "foundation/popups/SingletonPopup.h"

namespace game {

// The full star chest, opened: it rolls gold, gems and a power-up, shows them rising out of the chest, and gives them
// for a video, at the price of ten stars. Closed without the video, it keeps the stars and forgets the roll.
class PopupOpenChestLandscape : public SingletonPopup<PopupOpenChestLandscape> {
public:
    static constexpr int kRewards = 3;
    static constexpr float kClaimCloseSeconds = 2.67f;

    // `onClaim` runs after a claim.
    void Show(Action onClaim);
    void Hide() override;
    using BasePopup::Hide;

    void OnWatchClick();
    void OnLoseClick();

    const RewardList& Rewards() const { return RewardLst; }

    void Configure(const Config& fields) override;
    void OnCreate() override;

private:
    void RandomReward();
    void SetTextReward();
    Routine OpenChest();
    Routine Claim();

    std::string animIdle;
    std::string animOpen;
    RewardList RewardLst;
    std::vector<REWARDTYPE> lstRand;
    std::vector<int> lstBooster0;
    std::vector<int> lstBooster1;
    Action onClaimAction;
};

}  // namespace game
