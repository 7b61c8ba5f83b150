/*
 * Shows a list of rewards on an overlay and credits it to the player. ShowCollect() first settles
 * any earlier list, fixes the random parts of the new one and records it as owed, and then a
 * routine reveals the tiles, credits the list and closes. The debt in owed_ is what links these
 * steps: Settle() empties it before crediting, so a list is credited once however the showing
 * ends. CutShort() handles an early end, by crediting at once or by setting the debt aside.
 */
#include "foundation/effects/CollectReward.h"

#include "battle_ui/powerups/PowerupData.h"
#include "engine/ui/Widget.h"
#include "foundation/Const.h"
#include "foundation/effects/RewardsDue.h"
#include "foundation/player/PlayerData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/RewardTiles.h"
#include "online/backend/PlayFapManager.h"
#include "progression/skins/SkinShardData.h"

namespace game {
namespace {

constexpr char sfxItemApear[] = "ui/reward";
constexpr char sfxStarLand[] = "ui/star";

constexpr float kBackdropAlpha = 200.0f / 255;
constexpr float kBackdropSeconds = 0.5f;
constexpr float kRevealSeconds = 0.3f;
constexpr float kRevealScale = 0.6f;
// Counted from the start of the reveal. The rewards reach the player at this moment, as the close
// begins.
constexpr float kCreditSeconds = 1.75f;
// The close: first the ribbon and its burst fade, and then the backdrop lifts.
constexpr float kRibbonFadeSeconds = 0.2f;
constexpr float kBackdropLiftSeconds = 0.267f;

constexpr float kTileStartScale = 0.35f;
constexpr float kTilePeakScale = 1.5f;
constexpr float kTileGrowSeconds = 0.22f;
constexpr float kTileSettleSeconds = 0.08f;
constexpr float kTileShrinkSeconds = 0.2f;

constexpr float kStarDelay = 1.3f;
constexpr float kStarFlightSeconds = 0.5f;
constexpr float kStarLandedScale = 0.5f;

// The count may come from a remote value, and each booster takes a draw.
constexpr long long kMostRandomBoosters = 100'000;

// Adds as double, because an int sum past the largest value, such as 2147483647 + 1, is undefined.
int Sum(int have, int more) {
    return TruncateToInt(static_cast<double>(have) + more);
}

// A negative ID means that the choice is left open. RandomInt() leaves out its upper bound, as the
// table lookup below also relies on, so the + 1 keeps FIRE and GIANT in the draw.
void DrawShardIds(GameReward& shard) {
    if (shard.ID1 < 0) shard.ID1 = RandomInt(ToInt(UnitSkin::STONE), ToInt(UnitSkin::FIRE) + 1);
    if (shard.ID2 < 0) shard.ID2 = RandomInt(ToInt(UnitType::MINER), ToInt(UnitType::GIANT) + 1);
}

void AddRandomBooster(RewardList& rewards) {
    const std::vector<Powerup>& table = PowerupData::Instance().Powerups;
    if (table.empty()) return;
    const int id = table[RandomInt(0, static_cast<int>(table.size()))].id;
    // Joins a draw to a booster already in the list, so that each id gets one tile: draws of 4, 4
    // and 7 add two of booster 4 and one of booster 7.
    const auto same = std::ranges::find_if(
        rewards, [id](const GameReward& reward) { return reward.TYPE == REWARDTYPE::BOOSTER && reward.ID1 == id; });
    if (same == rewards.end()) {
        rewards.emplace_back(REWARDTYPE::BOOSTER, id, 1);
    } else {
        same->VALUE = Sum(same->VALUE, 1);
    }
}

void Credit(const GameReward& reward) {
    PlayerData& wallet = PlayerData::Instance();
    switch (reward.TYPE) {
        case REWARDTYPE::GOLD: return wallet.AddGold(reward.VALUE);
        case REWARDTYPE::GEM: return wallet.AddGem(reward.VALUE);
        case REWARDTYPE::TITAN: return wallet.SetShard(Sum(wallet.Shard(), reward.VALUE));
        case REWARDTYPE::SKINSHARD:
            return SkinShardData::Instance().Add(static_cast<UnitSkin>(reward.ID1), static_cast<UnitType>(reward.ID2),
                                                 reward.VALUE);
        case REWARDTYPE::BOOSTER:
            // An id that the table does not know gives null, and that reward is passed over.
            if (Powerup* powerup = PowerupData::Instance().GetData(reward.ID1)) {
                powerup->SetAmount(Sum(powerup->Amount(), reward.VALUE));
            }
            return;
        // Other kinds, STAR among them, are shown but add nothing here.
        default: return;
    }
}

}  // namespace

// Settles each random choice before the list is owed or shown, so the tiles and the credit agree.
RewardList CollectReward::Drawn(const RewardList& rewards) {
    RewardList settled;
    long long randomBoosters = 0;
    for (GameReward reward : rewards) {
        if (reward.TYPE == REWARDTYPE::SKINSHARD) DrawShardIds(reward);
        if (reward.TYPE == REWARDTYPE::BOOSTERRANDOM) {
            randomBoosters += reward.VALUE;
        } else {
            settled.push_back(reward);
        }
    }
    // Drawn after the loop, when the fixed boosters are all in the list and a draw can join them
    // wherever they stood. A total of zero or less draws nothing.
    for (long long i = 0; i < std::min(randomBoosters, kMostRandomBoosters); ++i) AddRandomBooster(settled);
    return settled;
}

void CollectReward::ShowCollect(RewardList lst, Action onComplete) {
    // Crediting raises events, whose listeners may hand over yet another list.
    while (owed_) Settle();
    // Ends an earlier showing midway. Its callbacks stay in onComplete_ and run when the new
    // showing closes.
    StopRoutines();
    ResetStat();
    owed_ = Drawn(lst);
    kDueFromOverlay.Owe(*owed_);
    onComplete_.push_back(std::move(onComplete));
    // Without a live node no routine can show the list, so the debt is dealt with at once.
    if (GetNode().IsDestroyed()) return CutShort();
    SetVisible("", true);
    StartRoutine(ShowingConfirmRewards());
}

void CollectReward::Claim(const RewardList& lst) {
    // Credits the whole list before the keys are sent, so one call covers all the rewards.
    std::ranges::for_each(lst, Credit);
    PlayFapManager::Instance().SendKeys({Const::GOLD, Const::GEM, Const::SHARD, Const::BOOSTER_JSON});
}

void CollectReward::Settle() {
    // Takes the list out before crediting it, so a second or nested call finds nothing and
    // returns.
    const std::optional<RewardList> rewards = std::exchange(owed_, std::nullopt);
    if (!rewards) return;
    kDueFromOverlay.Forget();  // first: crediting raises events, whose listeners may hand over the next list to owe
    Claim(*rewards);
}

// At the end of the app the scene goes first, so the login manager still tells whether what is owed waits.
void CollectReward::CutShort() {
    // With no need to wait, the list is credited now. Otherwise it is set aside uncredited, and
    // only if there was one.
    if (!DuesWait()) return Settle();
    if (std::exchange(owed_, std::nullopt)) kDueFromOverlay.SetAside();
}

// The overlay lies over every popup. Its backdrop hides the one waiting below, so the ribbon is gone before the
// backdrop lifts off it: nothing of the overlay is ever seen over the next popup.
Routine CollectReward::ShowingConfirmRewards() {
    Reveal();
    co_await Seconds(kCreditSeconds);
    for (const auto& tile : Child("tiles").Children()) DoAnimScaleIn(*tile);
    motions_.push_back(Tween(*this, kRibbonFadeSeconds).FadeTo(Child("animCollect"), 0).Eased(Ease::OutQuad));
    Settle();
    co_await Seconds(kRibbonFadeSeconds);
    motions_.push_back(Tween(*this, kBackdropLiftSeconds).FadeTo(Child("overlay"), 0).Eased(Ease::InQuad));
    co_await Seconds(kBackdropLiftSeconds);
    ResetStat();
    SetVisible("", false);
    // Runs last, when the overlay is already hidden, so a callback may open it again without
    // having it closed behind its back. The list is emptied first, so callbacks added meanwhile
    // belong to the next showing.
    for (const Action& action : std::exchange(onComplete_, {})) Call(action);
}

void CollectReward::Reveal() {
    SoundManager::Instance().PlaySfxOverride(sfxItemApear);
    Node& backdrop = Child("overlay");
    Node& burst = Child("animCollect");
    backdrop.alpha = burst.alpha = 0;
    burst.scale = Vec2{kRevealScale};
    motions_.push_back(Tween(*this, kBackdropSeconds).FadeTo(backdrop, kBackdropAlpha));
    motions_.push_back(Tween(*this, kRevealSeconds).FadeTo(burst, 1).ScaleTo(burst, 1));
    // Relies on owed_ being filled: ShowCollect() sets it before the routine starts, and Settle()
    // empties it only after the reveal.
    for (const GameReward& reward : *owed_) {
        auto& tile = AddRow<ButtonGiftPopupConfirm>("tiles", "effects/GiftTile");
        tile.SetValue(reward);
        StartRoutine(DoAnimScaleOut(&tile.GetNode(), reward.TYPE == REWARDTYPE::STAR));
    }
}

// Used both before a showing and at its end, so that a showing cut off midway leaves no tiles,
// star or running motion to the next.
void CollectReward::ResetStat() {
    for (Task& motion : std::exchange(motions_, {})) motion.Stop();
    ClearRows("tiles");
    SetVisible("starFX", false);
}

Routine CollectReward::DoAnimScaleOut(Node* tile, bool collectStar) {
    tile->scale = Vec2{kTileStartScale};
    co_await Tween(*tile, kTileGrowSeconds).ScaleTo(*tile, kTilePeakScale);
    co_await Tween(*tile, kTileSettleSeconds).ScaleTo(*tile, 1);
    if (collectStar) co_await FlyStar();
}

void CollectReward::DoAnimScaleIn(Node& tile) const {
    // Not kept in motions_, so ResetStat() does not stop it. Its 0.2 seconds are over before the
    // close clears the tiles.
    Tween(tile, kTileShrinkSeconds).ScaleTo(tile, 0);
}

Routine CollectReward::FlyStar() {
    co_await Seconds(kStarDelay);
    Node& star = Child("starFX");
    star.position = Vec2{0};
    star.scale = Vec2{1};
    star.SetActive(true);
    // With the star back at 0, the distance from it to the end mark is also the position to fly
    // to. Measured before the reset, it would start from where the last flight ended.
    const Vec2 way = Get<Widget>("starFxEnd").CanvasPosition() - star.WorldPosition();
    motions_.push_back(
        Tween(*this, kStarFlightSeconds).MoveTo(star, way).ScaleTo(star, kStarLandedScale).Eased(Ease::OutCubic));
    // Waits for the flight by time, since the motion itself is held in motions_ for ResetStat() to
    // stop.
    co_await Seconds(kStarFlightSeconds);
    SoundManager::Instance().PlaySfxNoRewind(sfxStarLand);
    star.SetActive(false);
}

}  // namespace game
