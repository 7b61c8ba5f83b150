/*
 * Runs the daily gift popup, in which the player opens one of three boxes and may open a second
 * after a video. The first tap locks the boxes, and a second later the tapped box draws its
 * content and makes the others draw and show theirs. The player then gives up the rest with the
 * lost-it button or watches a video for one of them. Both ways end in HandleTakeGift, which pays
 * once, marks the day's gift as taken and closes the popup.
 */
#include "shop/gifts/PopupDailyGift.h"

#include <array>

#include "battle_ui/powerups/PowerupData.h"
#include "foundation/Const.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/analytics/Vocabulary.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/player/PlayerData.h"
#include "foundation/sound/SoundManager.h"
#include "home/hub/HomeManager.h"
#include "home/older/map/SelecLevelManager.h"
#include "home/older/pager/HomeScreenManager.h"
#include "online/account/FacebookLoginManager.h"
#include "online/ads/WatchVideo.h"

namespace game {
namespace {

// The number of colours is also the number of boxes, and each needs a closed and an open sprite of
// its name.
constexpr std::array kBoxColours{"red", "blue", "green"};
constexpr float kOpenSeconds = 1;   // the lid comes off before the content shows
constexpr float kCaptionRise = 20;  // from 30 to 50 above the box
constexpr float kCaptionSeconds = 0.5f;
constexpr float kCloseAfterSeconds = 1.25f;  // the overlay has taken the rewards by then
constexpr float kOpenPunch = 1.15f;

}  // namespace

void BoxGift::Init(PopupDailyGift& popup, int index) {
    popup_ = &popup;
    GetNode().name = fmt::format("box{}", index);
    const std::string colour = kBoxColours.at(static_cast<size_t>(index) % kBoxColours.size());
    closedSprite_ = "rewards/gift_closed_" + colour;
    openSprite_ = "rewards/gift_open_" + colour;
    SetSprite("animBox", closedSprite_);
    SetVisible("textGift", false);
    SetVisible("btnAds", false);
    OnTap("button", [this] { HandleOnClickOpen(); });
    OnTap("btnAds", [this] { HandleWatchVideo(); });
}

void BoxGift::HandleOnClickOpen() {
    if (!wasOpen) {
        PlayOpen();
        Delay(
            kOpenSeconds, [this] { HandleRandom(); }, Timing::Real);
    }
    // The boxes are locked at once, not when the content appears, so that a second one cannot be
    // tapped during the opening second.
    popup_->HandleLock();
    wasOpen = true;
    // Marks the box as opened by the player, which keeps the video button off it in
    // HandleOpenButtonAds.
    outbool = true;
}

void BoxGift::PlayOpen() {
    Node& box = Child("animBox");
    SetSprite("animBox", openSprite_);
    SoundManager::Instance().PlaySfxRewind("ui/chest_open");
    // The scale is set back first so that the punch starts from normal size. It takes half of the
    // opening second to grow and the other half to return.
    box.scale = Vec2{1};
    Tween(*this, kOpenSeconds / 2, Timing::Real).ScaleTo(box, kOpenPunch).Yoyo(1);
}

void BoxGift::HandleRandom() {
    if (wasRan) return;  // a box holds one thing, however often it is asked
    // Set before the draw, because TakeGift makes the popup ask the remaining boxes, and each of
    // them asks again in turn. The flag is what ends that chain.
    wasRan = true;
    popup_->HandleOpen();
    content_ = DailyGiftContent::Draw();
    TakeGift(content_.number, content_.Icon());
}

void BoxGift::TakeGift(int quantity, const std::string& icon) {
    if (IsVisible("textGift")) {
        SetVisible("textGift", false);
    } else {
        // The text is kept in `temp` because a video opening blanks the label and Suport puts it
        // back.
        temp = icon + " X" + std::to_string(quantity);
        SetText("text", temp);
        wasOpen = true;
        ShowCaption([this] { popup_->ShowLostIt(); });
        popup_->HandleRandom();  // the other boxes show what they held
    }
    boxRW = content_.Reward();
}

void BoxGift::ShowCaption(Action onShown) {
    Node& caption = Child("textGift");
    // Returned to its start, as a box opened by video raises its caption a second time.
    caption.position.y = 0;
    SetVisible("textGift", true);
    Tween(*this, kCaptionSeconds, Timing::Real).MoveYTo(caption, kCaptionRise).Then(std::move(onShown));
}

void BoxGift::HandleWatchVideo() {
    // Nothing changes until the video's callback runs. The content was drawn earlier, so the video
    // pays exactly what the caption showed.
    WatchVideo(*this, AdsLocation::DailyGifts, [this] {
        outbool = true;
        PlayOpen();
        SetText("text", "");
        popup_->HandleClose();  // one box a day can be opened this way
        Delay(
            kOpenSeconds, [this] { Suport(); }, Timing::Real);
    });
}

void BoxGift::Suport() {
    SetText("text", temp);
    // Collecting waits until the caption has risen, so the player sees the gift before the popup
    // hands it over.
    ShowCaption([this] { popup_->HandleTakeGift(); });
}

void BoxGift::HandleOpenButtonAds() {
    SetVisible("btnAds", !outbool);
}

void BoxGift::HandleCloseButtonAds() {
    SetVisible("btnAds", false);
}

void BoxGift::Lock() {
    SetEnabled("button", false);
}

// This reports the gift to analytics and moves nothing; the rewards are handed over in
// HandleTakeGift. A booster without a record is reported with an empty name.
void BoxGift::MoveGiftToFlag() const {
    const GlobalEventManager& events = GlobalEventManager::Instance();
    switch (boxRW.TYPE) {
        case REWARDTYPE::GEM: events.OnEarnGem(SourceGemEarn::DailyGifts, boxRW.VALUE); break;
        case REWARDTYPE::GOLD: events.OnEarnCoin(SourceCoinEarn::DailyGifts, boxRW.VALUE); break;
        case REWARDTYPE::BOOSTER: {
            const Powerup* booster = PowerupData::Instance().GetData(boxRW.ID1);
            events.OnEarnPowerUp(SourceResourceEarn::DailyGift, 1, booster ? booster->name : "");
            break;
        }
        default: break;
    }
}

void PopupDailyGift::OnCreate() {
    for (int index = 0; index < static_cast<int>(kBoxColours.size()); ++index) {
        boxGifts.push_back(&AddRow<BoxGift>("boxGifts", "shop/gifts/BoxGift"));
        boxGifts.back()->Init(*this, index);
    }
    SetVisible("btnLostIt", false);
    OnTap("btnLostIt", [this] { HandleTakeGift(); });
}

void PopupDailyGift::Show() {
    EffectUIManager::Instance().hUDManager->SetActive(true);
    BasePopup::Show();
}

void PopupDailyGift::HandleOpen() {
    for (BoxGift* box : boxGifts) box->HandleOpenButtonAds();
}

void PopupDailyGift::HandleClose() {
    // Remembered because captions still rising at this point call ShowLostIt when they finish,
    // which would bring the button back.
    videoClosed_ = true;
    for (BoxGift* box : boxGifts) box->HandleCloseButtonAds();
    SetVisible("btnLostIt", false);
}

void PopupDailyGift::HandleLock() {
    for (BoxGift* box : boxGifts) box->Lock();
}

void PopupDailyGift::HandleRandom() {
    for (BoxGift* box : boxGifts) {
        if (!box->WasRan()) box->HandleRandom();
    }
}

void PopupDailyGift::ShowLostIt() {
    // Once a box has gone by video, the popup is collecting already.
    if (!videoClosed_) SetVisible("btnLostIt", true);
}

void PopupDailyGift::HandleTakeGift() {
    // The lost-it button and the end of a video both lead here, and the flag keeps the rewards
    // from being paid twice.
    if (collected_) return;
    collected_ = true;
    HandleClose();
    listRewards.clear();
    for (const BoxGift* box : boxGifts) {
        // All boxes hold a content by now, so those that the player did not take must be left out.
        if (!box->IsTaken()) continue;
        box->MoveGiftToFlag();
        listRewards.push_back(box->Reward());
    }
    // The gift stops being due in the same moment that it is handed over, so that neither can happen without the other.
    PlayerData::Instance().MarkDailyGiftTaken();
    FacebookLoginManager::Instance().SaveProgress(Const::TAKE_DAILY);
    EffectUIManager::Instance().CollectRewards(listRewards);
    // Either screen may be absent, so each is asked to hide its gift button only if it exists.
    if (HomeManager* home = HomeManager::Existing()) home->OffButtonDailyGift();
    if (HomeScreenManager* pager = HomeScreenManager::Existing()) pager->OffButtonDailyGift();
    RunMethod(kCloseAfterSeconds, [this] { Close(); });
}

void PopupDailyGift::Close() {
    SelecLevelManager::ReleaseIfOpen();
    Hide();
}

}  // namespace game
