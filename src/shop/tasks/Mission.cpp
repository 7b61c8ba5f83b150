/*
 * Draws one task row and pays its reward, plain or doubled after a video. The row keeps just the
 * task's type and asks AchievementManager for the definition, count and status whenever it needs
 * them, so it has no copy that could go stale. Both ways of claiming end in PayOnce, which redraws
 * the row after paying.
 */
#include "shop/tasks/Mission.h"

#include "foundation/analytics/Vocabulary.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/widgets/RewardTiles.h"
#include "online/ads/WatchVideo.h"
#include "shop/tasks/AchievementManager.h"

namespace game {
namespace {

constexpr char kDone[] = "<color=#17FF00>";
constexpr int kVideoMultiplier = 2;

const Achievement& DefinitionOf(ACHIEVEMENTTYPE type) {
    return AchievementManager::Instance().Definition(type);
}

}  // namespace

void Mission::OnCreate() {
    OnTap("buttonClaim", [this] { ClaimReward(); });
    OnTap("buttonVideoReward", [this] { HandleButtonWatchVideo(); });
}

// `type_` must be set before Status() is called, since every lookup goes through it.
void Mission::Init(const Achievement& definition) {
    type_ = definition.type;
    SetSprite("picture", definition.picture);
    SetSprite("rewardIcon", RewardIcon(definition.reward));
    UpdateItemDisplay(Status());
}

ACHIEVEMENTSTATUS Mission::Status() const {
    return AchievementManager::Instance().GetAchievementData(type_).status;
}

void Mission::UpdateItemDisplay(ACHIEVEMENTSTATUS status) {
    const Achievement& definition = DefinitionOf(type_);
    const int progress = AchievementManager::Instance().GetAchievementData(type_).progress;
    const int target = definition.endValue;
    const bool isDone = status == ACHIEVEMENTSTATUS::RECEIVED;
    const bool isClaimable = status == ACHIEVEMENTSTATUS::CANRECEIVE;
    // A claimed row still says what was asked, so its number is the target too.
    const std::string mark = isDone ? kDone : "";

    SetText("achievementContent", mark + Localize(definition.content_key, target));
    SetText("progressText", mark + Format("{0}/{1}", progress, target));
    SetText("valueText", Format("X{0}", definition.reward.VALUE));
    // A continuous task counts on while it waits for its claim, so 12 of 10 is possible and the
    // fill is capped at 1. A target of 0 shows a full bar instead of dividing by zero.
    SetFill("progressBar", target > 0 ? std::min(1.f, static_cast<float>(progress) / target) : 1.f);

    SetVisible("buttonClaim", isClaimable);
    SetVisible("buttonVideoReward", isClaimable);
    SetVisible("laybelComplete", !isClaimable);
    SetText("laybelComplete/completeText",
            isDone ? mark + Localize("popup_tasks_completed") : Localize("popup_tasks_incompleted"));
    SetVisible("laybelComplete/tick", isDone);
}

void Mission::ClaimReward() {
    PayOnce(DefinitionOf(type_).reward);
}

void Mission::HandleButtonWatchVideo() {
    const AdsLocation placement = IsDaily(type_) ? AdsLocation::DailyTasks : AdsLocation::Achievements;
    WatchVideo(*this, placement, [this] { HandleVideoRewardClaim(); });
}

void Mission::HandleVideoRewardClaim() {
    // A copy is doubled, so the shared definition still holds the plain reward for the next claim.
    GameReward doubled = DefinitionOf(type_).reward;
    doubled.VALUE *= kVideoMultiplier;
    PayOnce(doubled);
}

void Mission::PayOnce(const GameReward& reward) {
    // Claim succeeds just while the task is claimable and changes that status itself, so a second
    // tap, or a video that ends after a plain claim, pays nothing.
    if (!AchievementManager::Instance().Claim(type_)) return;
    EffectUIManager::Instance().CollectRewards(reward);
    UpdateItemDisplay(Status());
}

}  // namespace game
