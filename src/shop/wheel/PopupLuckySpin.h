#pragma once

#include <vector>

#include "battle_ui/rewards/GameReward.h"
#include "foundation/popups/SingletonPopup.h"

namespace game {

// One slot of the lucky wheel. A booster in it takes a new id from `limitID` each time the wheel opens.
struct RewardLuckySpin {
    int id = 0;
    float posZ = 0;  // the wheel's turn, in degrees, that brings this slot under the pointer
    RewardList reward;
    std::vector<int> limitID{0, 1, 2, 3, 4, 5, 8, 17, 18};

    void RandomeRard();

    static RewardLuckySpin FromConfig(const Config& fields);
};

// The lucky wheel: a free spin every 8 hours, or a spin for a video; the landed slot pays plainly or doubled by a
// second video, once, however the wheel is closed.
class PopupLuckySpin : public SingletonPopup<PopupLuckySpin> {
public:
    static constexpr float kFreeSpinHours = 8;

    // Which slot a roll of 0 to 99 lands on. Before the first spin ever only the three best can come up.
    static int SlotOf(int roll, bool firstSpin);

    void Show();
    void Hide() override;
    using BasePopup::Hide;

    void Spin();
    void SpinAds();
    void X2Clamp();
    void TakeReward();
    void HandleClampX2();
    void RandomReward();
    const RewardLuckySpin* Reward(int id) const;
    void CheckClickSpin();
    void OnPointerClick();

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Opened();
    void ShowSlots();
    void KeepSlotsUpright();
    void Land();
    void Double();
    Routine CoutTimeSpin(float seconds);
    Routine PointerWhenSpin(int swings);
    Routine Wobble();

    std::vector<RewardLuckySpin> rewardLuckySpins;
    RewardList landed_;
    float timeRandom = 0;
    float timeSpin = 0;
    float lastPosition = 0;
    bool wasRotate = false;
    bool wasStop = false;
    bool canClose = false;
    bool trgr = false;
    bool landedOnce_ = false;  // a slot was landed on and waits to be taken
    bool taken_ = false;
};

}  // namespace game
