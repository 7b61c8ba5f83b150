#include "shop/store/PopupFreeCoins.h"

#include "foundation/analytics/Vocabulary.h"
#include "foundation/language/GameLanguage.h"
#include "online/ads/WatchVideo.h"
#include "shop/store/FreeGold.h"

namespace game {

void PopupFreeCoins::OnCreate() {
    OnTap("rewardedButton", [this] { OnRewardedClick(); });
    OnTap("btnClose", [this] { Skip(); });
}

void PopupFreeCoins::Show() {
    SetEnabled("rewardedButton", true);
    ShowCount();
    BasePopup::Show([this] { StartCount(); });
}

void PopupFreeCoins::ShowCount() const {
    SetText("display", Localize("txt_countdown", cooldown));
}

void PopupFreeCoins::StartCount() {
    routine.Stop();
    routine = StartRoutine(Count());
    routine.MarkAsTimer();  // a clock that the popup shows as it waits for the player, not a step of its coming in
}

// From 10 the labels read 10 down to 0, and it closes a second after the 0.
Routine PopupFreeCoins::Count() {
    while (cooldown >= 0) {
        ShowCount();
        co_await Seconds(1);
        --cooldown;
    }
    Close();
}

void PopupFreeCoins::OnRewardedClick() {
    routine.Stop();
    const auto grant = [this] {
        GrantFreeGold();
        Close();
    };
    WatchVideo(*this, AdsLocation::FreeCoinUpgrade, grant, {.onNoticeConfirmed = [this] { StartCount(); }});
}

void PopupFreeCoins::Close() {
    routine.Stop();
    BasePopup::Hide(Action{});
}

}  // namespace game
