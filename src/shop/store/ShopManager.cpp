/*
 * Builds the shop popup from configured lists of packs, gem packs and gold bundles, and refills
 * its rows each time it is shown. Show also records the scene and whether the wallet was visible,
 * and Hide relies on both to put things back. The free-gold button shares its daily count with
 * PopupFreeCoins, which Hide offers while videos are left. The pack cards are kept in a list, so
 * that the countdown and ResetPacks can reach them after they are made.
 */
#include "shop/store/ShopManager.h"

#include "engine/storage/Settings.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/Vocabulary.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/popups/Notices.h"
#include "home/hub/HomeManager.h"
#include "home/older/map/SelecLevelManager.h"
#include "online/ads/WatchVideo.h"
#include "shop/offers/OfferCountdown.h"
#include "shop/packs/OfferPackShop.h"
#include "shop/store/FreeGold.h"
#include "shop/store/GoldPackShop.h"
#include "shop/store/PopupConfirmRemoveAds.h"
#include "shop/store/PopupFreeCoins.h"

namespace game {
namespace {

// Each taken pack's card leaves the scroll, which is then that much shorter.
constexpr float kShareWithoutTakenPack = 0.75f;
constexpr DailyCounter kFreeGemVideos{"FREE_GEM_VIDEO_COUNT", "LAST_DAY_FREE_GEM"};
constexpr char kStrengthEnd[] = "BOUGHT_PACK_1_TIME";

}  // namespace

void ShopManager::Configure(const Config& fields) {
    fields.Read("packs", packs);
    fields.Read("gemPacks", gemPacks);
    // Gold bundles are kept as whole config entries, since GoldPackShop reads its fields from
    // them; the other two lists hold ids for FindPack.
    goldPacks = fields["goldPacks"].Items();
}

void ShopManager::OnCreate() {
    OnTap("imgFreeGold", [this] { OnVideoGoldClick(); });
}

void ShopManager::Show(float scrollValue) {
    scene = GlobalSetting::Instance().SCREEN();
    sceneName = World::Current().Scene().name;
    if (HomeManager* home = HomeManager::Existing()) home->isShowShop = true;
    FillPacks();
    FillGems();
    FillGold();
    // Must follow FillPacks, because it looks for the strength card among the cards made there.
    HandleCountTime();

    ScrollView& scroll = Get<ScrollView>("scrollRect");
    // Scrolling by hand stays off until the opening has finished; the callback of BasePopup::Show
    // turns it on again.
    scroll.scrolls = false;
    Node& wallet = *EffectUIManager::Instance().hUDManager;
    // Read before the wallet is switched on, so that Hide can restore what was there.
    walletWasShown_ = wallet.IsActive();
    wallet.SetActive(true);
    BasePopup::Show([this] { Get<ScrollView>("scrollRect").scrolls = true; });
    ScrollTo(scrollValue);

    EffectUIManager::Instance().isOpenShop = true;
    // The counters are reset before RefreshFreeGold, so that the button and its label show today's
    // count and not yesterday's.
    kFreeGoldVideos.ResetIfNewDay();
    kFreeGemVideos.ResetIfNewDay();
    RefreshFreeGold();
}

void ShopManager::ScrollTo(float value) {
    Settings& saved = The<Settings>();
    const float strength = saved.GetInt("BOUGHT_PACK_1") == 1 ? kShareWithoutTakenPack : 1;
    const float removeAds = saved.GetInt("BOUGHT_PACK_ADS") == 1 ? kShareWithoutTakenPack : 1;
    // The shares multiply: a value of 0.8 stays 0.8 with neither pack taken, becomes 0.6 with one,
    // and 0.45 with both.
    Get<ScrollView>("scrollRect").SetPosition(value * strength * removeAds);
}

void ShopManager::FillPacks() {
    ClearRows("packRow");
    // The list points at the cards in the rows, so it is emptied together with them.
    cards.clear();
    for (const std::string& id : packs) {
        auto& card = AddRow<OfferPackShop>("packRow", "shop/OfferPackCard");
        card.Init(FindPack(id));
        cards.push_back(&card);
        if (id == PackId::REMOVE_ADS) {
            removeAdsPack = &card;
            card.SetVisible("btnInfo", true);
            card.OnTap("btnInfo", [this] { OnRemoveAdsInfoClick(); });
            // Removing ads is confirmed first: this tap opens PopupConfirmRemoveAds, which takes
            // the pack once the player agrees.
            card.OnTap("btnTake", [this] { OnRemoveAdsClick(); });
        }
    }
}

void ShopManager::FillGems() {
    ClearRows("gemRow");
    // Gem cards are not added to the list of cards, so neither the countdown nor ResetPacks
    // touches them.
    for (const std::string& id : gemPacks) AddRow<OfferPackShop>("gemRow", "shop/GemPackCard").Init(FindPack(id));
}

void ShopManager::FillGold() {
    ClearRows("goldRow");
    for (const Config& entry : goldPacks) AddRow<GoldPackShop>("goldRow", "shop/GoldPackCard").Init(entry);
}

// The strength pack's card counts down to the end of its offer; once that has passed, or without one, it says nothing.
void ShopManager::HandleCountTime() {
    const std::optional<DateTime> end = LoadDate(kStrengthEnd);
    for (OfferPackShop* card : cards) {
        if (card->pack.packID != PackId::STRENGTH) continue;
        card->SetVisible("timeLeft", end && *end >= Now());
        // Also called for an end that has passed, but the label is hidden by then.
        if (end) ShowOfferEnd(card->Child("timeLeft"), *end);
    }
}

void ShopManager::RefreshFreeGold() const {
    SetSprite("imgFreeGold", FreeGoldLeft() ? "ui/button_blue" : "ui/button_grey");
    // Shows the videos left out of the day's three, such as "2/3".
    SetText("tvGoldVideo", std::to_string(kFreeGoldVideos.Left()) + "/" + std::to_string(kFreeGoldPerDay));
}

void ShopManager::OnVideoGoldClick() {
    // The grey button still takes taps; with no videos left it answers with a message instead of a
    // video.
    if (!FreeGoldLeft()) return EffectUIManager::Instance().SpawnMess(Localize("notice_out_of_move"));
    WatchVideo(*this, AdsLocation::FreeCoinUpgrade, [this] { HandleVideoGoldClose(); });
}

void ShopManager::HandleVideoGoldClose() {
    GrantFreeGold();
    RefreshFreeGold();
}

void ShopManager::OnRemoveAdsInfoClick() const {
    ShowNotice("shop_remove_ads_details");
}

void ShopManager::OnRemoveAdsClick() const {
    // The popup gets a copy of the pack, so it does not need the card to stay in place.
    if (removeAdsPack) PopupConfirmRemoveAds::Instance().Show(removeAdsPack->pack);
}

// Called by the pack grants after the flags have been raised. ResetStat only hides cards, so one
// that is hidden comes back only when FillPacks makes it anew.
void ShopManager::ResetPacks() const {
    for (OfferPackShop* card : cards) card->ResetStat();
}

void ShopManager::Hide() {
    // Uses the scene name recorded by Show, not the scene at the time of closing.
    if (sceneName == Const::SCENE_SELECTLEVEL) SelecLevelManager::ReleaseIfOpen();
    if (HomeManager* home = HomeManager::Existing()) home->isShowShop = false;
    EffectUIManager::Instance().isOpenShop = false;
    // A popup that keeps a wallet of its own, such as the level's, had the camp's hidden.
    EffectUIManager::Instance().hUDManager->SetActive(walletWasShown_);
    // The free-coins popup waits for the shop to finish hiding, and the count is checked at that
    // point, so a video watched in the shop is already included.
    BasePopup::Hide([] {
        if (FreeGoldLeft()) PopupFreeCoins::Instance().Show();
    });
}

}  // namespace game
