#pragma once

#include <vector>

#include "battle_ui/rewards/GameReward.h"
#include "foundation/popups/SingletonPopup.h"

namespace game {

// One gift of the chain: claimable by a video once the one before it is claimed and its delay since the day's roll has
// passed. Gifts 0 to 3 hold gold drawn each day, the last one boosters.
class HourGiftItem : public View {
public:
    int id = 0;
    RewardList listReward;
    int secondToOpen = 0;
    int minValue = 0;
    int maxValue = 0;
    std::vector<int> lstBooster0;
    std::vector<int> lstBooster1;

    void Init(int gift, const Config& fields);
    void InitUI();
    void SetUnlockVideo();
    void SetLockVideo(std::chrono::seconds wait);
    void SetClaimed();
    void OnWatchClick();
    void HandleVideoClose();
    void RandomReward();
    void GetBooster();
    bool CanDraw(const RewardList& boosters) const;

    void OnCreate() override;

private:
    void ShowReward();
};

// The five hour gifts of the day, claimed one after another by videos, and the time left until they start again.
class PopupHourGifts : public SingletonPopup<PopupHourGifts> {
public:
    void Show();
    void Close();
    void RefreshGifts() const;

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<Config> giftFields_;
    std::vector<HourGiftItem*> listHourGift;
};

}  // namespace game
