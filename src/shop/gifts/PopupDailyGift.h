#pragma once

#include <string>
#include <vector>

#include "battle_ui/rewards/GameReward.h"
#include "foundation/popups/SingletonPopup.h"
#include "shop/gifts/DailyGiftContent.h"

namespace game {

class PopupDailyGift;

// One closed box of the daily gift. Picked, it opens and shows what it held; left over, it can be opened by a video.
class BoxGift : public View {
public:
    void Init(PopupDailyGift& popup, int index);

    void HandleOnClickOpen();
    void HandleRandom();
    void TakeGift(int quantity, const std::string& icon);
    void HandleWatchVideo();
    void HandleOpenButtonAds();
    void HandleCloseButtonAds();
    void MoveGiftToFlag() const;

    bool IsTaken() const { return wasOpen && outbool; }
    bool WasRan() const { return wasRan; }
    const GameReward& Reward() const { return boxRW; }
    void Lock();

private:
    void PlayOpen();
    void Suport();
    void ShowCaption(Action onShown);

    PopupDailyGift* popup_ = nullptr;
    std::string closedSprite_;
    std::string openSprite_;
    DailyGiftContent content_;
    std::string temp;
    GameReward boxRW;
    bool wasOpen = false;
    bool outbool = false;
    bool wasRan = false;
};

// The daily gift: pick one of the boxes, see what the others held, open one more for a video, and collect.
class PopupDailyGift : public SingletonPopup<PopupDailyGift> {
public:
    void Show();
    void Close();

    void HandleOpen();
    void HandleClose();
    void HandleLock();
    void HandleRandom();
    void HandleTakeGift();
    void ShowLostIt();

    void OnCreate() override;

private:
    std::vector<BoxGift*> boxGifts;
    RewardList listRewards;
    bool collected_ = false;
    bool videoClosed_ = false;  // the video buttons and the collect button are gone for good
};

}  // namespace game
