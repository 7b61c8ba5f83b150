/*
 * Runs the popups that offer one pack until the end of a time window. ShowOffer remembers the
 * setup, fills in the countdown and the pack, and delays the close button. Taking the pack goes
 * through TakePack and then Hide, the same way out as closing, so OnClosed runs in both cases.
 */
#include "shop/packs/TimedPackPopups.h"

#include "engine/storage/Settings.h"
#include "foundation/GlobalSetting.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/popups/Notices.h"
#include "foundation/saving/Saved.h"
#include "foundation/widgets/Countdown.h"
#include "progression/upgrades/UpgradeUIManager.h"
#include "shop/offers/LimitedOfferSchedule.h"
#include "shop/offers/OfferCountdown.h"
#include "shop/packs/OfferPack.h"
#include "shop/packs/OfferPackShop.h"
#include "shop/packs/PackGrants.h"

namespace game {
namespace {

constexpr float kCloseDelaySeconds = 1;
constexpr float kCloseSlideSeconds = 1;
constexpr float kCloseSlideDistance = 136;

}  // namespace

void TimedPackPopup::ShowOffer(const TimedPackSetup& setup) {
    // Kept as a pointer, because ShowTimeLeft and Take read it later. It must be set before
    // ShowTimeLeft, and the setup must outlive the popup, as the constants in the header do.
    setup_ = &setup;
    ShowTimeLeft();
    if (setup.forced) canCloseWithOverlay = false;
    SetVisible("btnRemoveAdsInfo", setup.removeAdsInfo);
    OnTap("btnRemoveAdsInfo", [] { ShowNotice("shop_remove_ads_details"); });
    OnTap("btnTake", [this] { Take(); });

    const OfferPack pack = FindPack(setup.packID);
    ShowPackContents(*this, pack);

    // The close button waits out of sight, then slides in.
    Node& close = Child("btnClose");
    // The resting place is read before the shift: a button at x 500 is moved to 636 and slides
    // back to 500.
    const Vec2 place = close.position;
    close.position.x += kCloseSlideDistance;
    close.SetActive(false);
    Tween(*this, kCloseSlideSeconds, Timing::Real)
        .After(kCloseDelaySeconds)
        .MoveXTo(close, place.x)
        .Eased(Ease::OutBack);
    RunMethod(kCloseDelaySeconds, [&close] { close.SetActive(true); });

    EffectUIManager::Instance().hUDManager->SetActive(true);
    BasePopup::Show();
}

// Without a readable end time, or once it has passed, there is no countdown; the offer itself stands. A window that
// ends while the popup is open leaves it at zero.
void TimedPackPopup::ShowTimeLeft() {
    const std::optional<DateTime> end = LoadDate(setup_->endKey);
    SetVisible("timeBox", end && *end >= Now());
    if (end) ShowOfferEnd(Child("timeLeft"), *end);
}

void TimedPackPopup::Take() {
    // The pack is looked up again by its id, so nothing of it has to be kept while the popup is
    // open.
    TakePack(FindPack(setup_->packID));
    // TakePack returns without a refresh if a starter or strength pack was taken before, so the
    // forced popups refresh the offer buttons here in any case.
    if (setup_->forced) LimitedOfferSchedule::ResetOnOpenScreen();
    Hide();
}

void TimedPackPopup::Hide() {
    // The countdown is stopped before the popup goes, whether the pack was taken or not.
    Countdown::Stop(Child("timeLeft"));
    SetVisible("btnClose", false);
    OnClosed();
    BasePopup::Hide(Action{});
}

void PopupLimitedPack::OnClosed() {
    // Only the home screen has these talents to redraw.
    if (GlobalSetting::Instance().SCREEN() == GAMESCREEN::HOME) UpgradeUIManager::RefreshTalents();
}

}  // namespace game
