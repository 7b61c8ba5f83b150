/*
 * Runs the layer that lies over a scene: it finds the layer's parts, wires its buttons, fades the
 * cover and hands rewards, toasts and shop requests to the classes that deal with them. Configure
 * has to come first, since the other methods use the pointers it fills without checking them. Both
 * fades and the change of scene go through Fade, whose one task handle lets the newest fade own
 * the cover. The shard labels are written once at the start and then follow the wallet's event.
 */
#include "foundation/effects/EffectUIManager.h"

#include "engine/ui/Widget.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/effects/CollectReward.h"
#include "foundation/effects/Toasts.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/PopupReward.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/FunctionCommon.h"
#include "shop/packs/PackGrants.h"
#include "shop/store/ShopManager.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kQuickFadeSeconds = 0.1f;
constexpr float kShardCountSeconds = 0.7f;
constexpr float kHudHideDelay = 0.02f;
constexpr float kAdCoverSeconds = 2;
constexpr float kShopAtGold = 1;
constexpr float kShopAtGems = 0.35f;

// The reward carries only zeros beside its kind: it tells the popup which currency to describe,
// and nothing is credited here.
void Describe(REWARDTYPE currency, std::string_view location) {
    PopupReward::Instance().Show(GameReward(currency, 0, 0));
    GlobalEventManager::Instance().OnClickTracking(location);
}

}  // namespace

// The parts are found here, since a scene's other objects may reach for them in their creation hooks.
void EffectUIManager::Configure(const Config& fields) {
    hUDManager = &Child("hUDManager");
    hubInPopupEndgame = &Child("hubInPopupEndgame");
    blackMask = &Child("blackMask");
    postNew = &Child("postNew");
    canvas = &Child("canvas");
    collectReward = &Get<CollectReward>("collectReward");
    hUDManager->SetActive(fields.Get<bool>("showHud"));
    Child("CutOutMaskRect").alpha = fields.Get<bool>("covered") ? 1 : 0;
}

void EffectUIManager::OnCreate() {
    OnTap("btnCoin", [this] { OnShopClick(kShopAtGold); });
    OnTap("btnGem", [this] { OnShopClick(kShopAtGems); });
    OnTap("btnCoinInfo", [this] { ShowCoinInfomation(); });
    OnTap("btnGemInfo", [this] { ShowGemInfomation(); });
    OnTap("btnShardInfo", [this] { ShowShardInfomation(); });
    OnTap("btnKeepAds", [this] { OnCancelBoughtRemoveAd(); });
    OnTap("btnTakePack", [] { TakePack(FindPack(PackId::REMOVE_ADS)); });
}

void EffectUIManager::OnStart() {
    PlayerData& wallet = PlayerData::Instance();
    // The present total is written first, because the event brings only later changes.
    ShowShards(wallet.Shard());
    wallet.EvtShardChange.Subscribe(*this, [this](int from, int to) { UpdateShardDisplay(from, to); });
}

void EffectUIManager::AnimIn(Action callback, bool isAnim) {
    // With `isAnim` the cover lifts in 0.1 s instead of 0.5 s.
    Fade(0, isAnim ? kQuickFadeSeconds : kFadeSeconds, std::move(callback));
}

void EffectUIManager::AnimOut(Action callback) {
    Fade(1, kFadeSeconds, std::move(callback));
}

void EffectUIManager::FadeToScene(std::string scene) {
    // The name is moved into the closure because the load runs when the fade has ended, long after
    // this call and its argument are gone.
    AnimOut([scene = std::move(scene)] { LoadScene(scene); });
}

// A newer fade takes the cover over, but whoever waits for the older one is still told when its time is up.
void EffectUIManager::Fade(float alpha, float seconds, Action callback) {
    auto* cover = &Get<Widget>("CutOutMaskRect");
    cover->blocks = true;
    fade_.Stop();
    fade_ =
        Tween(*this, seconds, Timing::Real).FadeTo(cover->GetNode(), alpha).Then([cover] { cover->blocks = false; });
    // A tween of its own, not held in fade_, so that stopping the fade does not lose the callback.
    // Of two fades of 0.5 s begun 0.2 s apart, the callbacks come at 0.5 s and 0.7 s, though only
    // the second still moves the cover.
    if (callback) Tween(*this, seconds, Timing::Real).Then(std::move(callback));
}

void EffectUIManager::SpawnMess(std::string param) {
    SoundManager::Instance().PlaySfxNoRewind("ui/toast");
    Spawn<MessegerUI>("ui/MessegerUI", Vec2{0}, canvas).ShowMess(std::move(param));
}

void EffectUIManager::CollectRewards(std::vector<GameReward> rewards) {
    collectReward->ShowCollect(std::move(rewards));
}

void EffectUIManager::CollectRewards(const GameReward& reward, Action onComplete) {
    collectReward->ShowCollect(RewardList{reward}, std::move(onComplete));
}

void EffectUIManager::ShowLoadingAd(Action callback) {
    StartRoutine(CoverWhileAdLoads(std::move(callback)));
}

// The HUD goes 0.02 s after the cover shows, and the callback comes after 2 s more, whatever the
// ad has done by then.
Routine EffectUIManager::CoverWhileAdLoads(Action callback) {
    SetVisible("loadingAd", true);
    co_await Seconds(kHudHideDelay);
    hUDManager->SetActive(false);
    co_await Seconds(kAdCoverSeconds);
    // In any other status the HUD stays hidden when the cover goes.
    if (GlobalSetting::Instance().CheckStatus(PLAYER_STATUS::NONE)) hUDManager->SetActive(true);
    SetVisible("loadingAd", false);
    Call(callback);
}

void EffectUIManager::ShowRemoveAd(Action onCancel) {
    cancelCallback = std::move(onCancel);
    SetVisible("loadingAd", false);
    DisplayPopupRemoveAds(true);
}

void EffectUIManager::OnCancelBoughtRemoveAd() {
    // A copy is called, so that a callback which leads back to ShowRemoveAd, and so replaces
    // cancelCallback, does not destroy the function that is still running.
    Call(Action(cancelCallback));
    DisplayPopupRemoveAds(false);
}

void EffectUIManager::DisplayPopupRemoveAds(bool isShowing) {
    SetVisible("removeAd", isShowing);
}

void EffectUIManager::OnShopClick(float scrollValue) {
    // The HUD's shop buttons do nothing during a tutorial. Code that calls OpenShop directly
    // passes this check by.
    if (!GlobalSetting::Instance().isShowTutorial) OpenShop(scrollValue);
}

void EffectUIManager::OpenShop(float scrollValue) {
    if (!isOpenShop) ShopManager::Instance().Show(scrollValue);
}

void EffectUIManager::ShowCoinInfomation() {
    Describe(REWARDTYPE::GOLD, "coin");
}

void EffectUIManager::ShowGemInfomation() {
    Describe(REWARDTYPE::GEM, "gem");
}

void EffectUIManager::ShowShardInfomation() {
    Describe(REWARDTYPE::TITAN, "shard");
}

void EffectUIManager::UpdateShardDisplay(int curentValue, int newValue) {
    // Two counts at once would write different numbers to the same labels. The new count starts
    // from its own old value: if 10 to 25 is still running when 25 to 40 comes, the labels go on
    // from 25.
    shardCount_.Stop();
    shardCount_ = FunctionCommon::ChangeValueInt(*this, curentValue, newValue, kShardCountSeconds,
                                                 [this](int count) { ShowShards(count); });
}

void EffectUIManager::ShowShards(int count) {
    SetText("shardDisplay", count);
    SetText("shardDisplay2", count);
}

}  // namespace game
