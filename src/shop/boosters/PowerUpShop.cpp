/*
 * Runs the booster shop: a list of offers, the day's free boosters and the strip of owned
 * power-ups. Show opens the popup and SetUp builds the rows anew, settles the day's count and
 * draws both displays. A free booster is counted and saved after its video, then handed out, and
 * the strip follows when the reward calls back. Taps in the strip return here through SnapTo,
 * which shares Select with taps on the offers.
 */
#include "shop/boosters/PowerUpShop.h"

#include "battle_ui/powerups/PowerupData.h"
#include "battle_ui/rewards/GameReward.h"
#include "engine/storage/Settings.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/Const.h"
#include "foundation/analytics/Vocabulary.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/saving/Saved.h"
#include "online/account/FacebookLoginManager.h"
#include "online/ads/WatchVideo.h"
#include "online/backend/PlayFapManager.h"
#include "online/backend/Sync.h"
#include "shop/boosters/PackPowerUp.h"
#include "shop/boosters/SkillControler.h"

namespace game {

// Only a count that was kept before goes to the cloud.
void PowerUpShop::ResetFreeBoostersOnNewDay() {
    // Asked before the reset, so that the answer tells of an earlier day and not of a key the
    // reset may have stored.
    const bool kept = The<Settings>().HasKey(kFreeBoosters.dayKey);
    if (kFreeBoosters.ResetIfNewDay() && kept) FacebookLoginManager::Instance().SaveProgress(Sync::FREEBOOSTER);
}

void PowerUpShop::OnCreate() {
    OnTap("canClaimFreeBooster", [this] { OnFreeBoosterClick(); });
    OnTap("cantClaimFreeBooster", [this] { OnOutOfMoveClick(); });
}

void PowerUpShop::Show(Action updateBadge) {
    notiCanGetFreeBooster = std::move(updateBadge);
    EffectUIManager::Instance().hUDManager->SetActive(true);
    // Both lists are held still until BasePopup::Show calls back.
    Get<ScrollView>("scrollRect").scrolls = false;
    Get<ScrollView>("scrollRect2").scrolls = false;
    BasePopup::Show([this] {
        Get<ScrollView>("scrollRect").scrolls = true;
        Get<ScrollView>("scrollRect2").scrolls = true;
    });
    SetUp();
}

void PowerUpShop::SetUp() {
    ClearRows("scrollRect");
    // The pointers belong to the rows just cleared, so they must go with them.
    lsPackPowerUp.clear();
    const int rows = static_cast<int>(PowerupData::Instance().Powerups.size());
    for (int position = 0; position < rows; ++position) {
        auto& entry = AddRow<PackPowerUp>("scrollRect", "shop/PackPowerUp");
        entry.Init(position);
        lsPackPowerUp.push_back(&entry);
    }
    // The reset has to precede the drawing, or a new day would open with yesterday's count.
    ResetFreeBoostersOnNewDay();
    UpdateFreeBooster();
    RedrawOwned();
}

void PowerUpShop::UpdateFreeBooster() const {
    const bool left = kFreeBoosters.HasLeft();
    // Shows what is left of the day's two: after one video it reads "1/2".
    SetText("freeBoosterDisplay", std::to_string(kFreeBoosters.Left()) + "/" + std::to_string(kFreeBoostersPerDay));
    SetVisible("canClaimFreeBooster", left);
    SetVisible("cantClaimFreeBooster", !left);
    Call(notiCanGetFreeBooster);
}

void PowerUpShop::OnFreeBoosterClick() {
    WatchVideo(*this, AdsLocation::FreeBoosters, [this] { HandleFreeBooster(); });
}

void PowerUpShop::HandleFreeBooster() {
    // Counting comes before the reward, so the display and the opener's sign are already right
    // while the reward is being shown.
    kFreeBoosters.Increment();
    FacebookLoginManager::Instance().SaveProgress(Sync::FREEBOOSTER);
    UpdateFreeBooster();
    EffectUIManager::Instance().CollectRewards(GameReward(REWARDTYPE::BOOSTERRANDOM, 0, 1),
                                               Guarded(*this, [this] { RedrawOwned(); }));
}

void PowerUpShop::OnOutOfMoveClick() const {
    EffectUIManager::Instance().SpawnMess(Localize("notice_out_of_move"));
}

void PowerUpShop::SnapTo(int index) {
    // Ids are compared instead of positions, because the strip is sorted by grade and its order
    // differs from this list.
    for (PackPowerUp* entry : lsPackPowerUp) {
        if (entry->idPack != index) continue;
        Get<ScrollView>("scrollRect").Centre(entry->Get<Widget>(""));
        Select(*entry);
    }
}

void PowerUpShop::Select(const PackPowerUp& entry) const {
    // Clearing the whole list first leaves one entry marked, whichever was marked before.
    for (const PackPowerUp* other : lsPackPowerUp) other->Deselect();
    entry.SetVisible("bgSelect", true);
}

void PowerUpShop::RedrawOwned() const {
    Get<SkillControler>("owned").CheckDataAndSetUp();
}

void PowerUpShop::Hide() {
    // A purchase changes both the stock and the gems, so the two keys are sent together as the
    // shop closes.
    PlayFapManager::Instance().SendKeys({Const::BOOSTER_JSON, Const::GEM});
    BasePopup::Hide(Action{});
}

}  // namespace game
