// The ways out of the end-of-battle popup: the claim, the video that multiplies it, and the ad bonus.

#include "battle/flow/Context.h"
#include "battle_ui/powerups/PowerupData.h"
#include "battle_ui/results/PopupEndgameLandscape.h"
#include "foundation/Const.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/effects/RewardsDue.h"
#include "home/story/ChapterData.h"
#include "online/ads/AdsManager.h"
#include "online/ads/WatchVideo.h"

namespace game {
namespace {

constexpr int kWinVideoRate = 2;
constexpr int kLossVideoRate = 5;
constexpr int kBonusGoldRate = 2;
constexpr int kBonusGems = 10;
constexpr int kFirstBonusLevel = 3;

constexpr float kBonusButtonSeconds = 0.5f;
constexpr float kNoThanksSeconds = 1.5f;
constexpr float kNoThanksSlideSeconds = 0.8f;
constexpr float kNoThanksY = -232;
constexpr float kCloseSeconds = 2;  // the reward overlay has credited by then

RewardList Multiplied(RewardList rewards, double rate) {
    for (GameReward& reward : rewards) {
        if (reward.TYPE != REWARDTYPE::BOOSTER) reward.VALUE = TruncateToInt(reward.VALUE * rate);
    }
    return rewards;
}

void ReportEarned(const GameReward& reward, bool won) {
    const GlobalEventManager& analytics = GlobalEventManager::Instance();
    if (reward.TYPE == REWARDTYPE::GOLD) {
        analytics.OnEarnCoin(won ? SourceCoinEarn::LevelWon : SourceCoinEarn::LevelLose, reward.VALUE);
    } else if (reward.TYPE == REWARDTYPE::GEM) {
        analytics.OnEarnGem(won ? SourceGemEarn::LevelWon : SourceGemEarn::LevelLose, reward.VALUE);
    } else if (reward.TYPE == REWARDTYPE::BOOSTER) {
        const Powerup* powerup = PowerupData::Instance().GetData(reward.ID1);
        const auto source = won ? SourceResourceEarn::LevelWon : SourceResourceEarn::LevelLose;
        analytics.OnEarnPowerUp(source, reward.VALUE, powerup ? powerup->name : std::to_string(reward.ID1));
    }
}

// Endless wins, story replays and first clears past the tutorials.
bool EarnsAdBonus(const Level& level) {
    if (!InStory()) return InEndless();
    return level.id < ChapterData::HighestLevel() || ChapterData::HighestLevel() >= kFirstBonusLevel;
}

}  // namespace

void PopupEndgameLandscape::OnCreate() {
    for (const char* button : {"btnContinue", "btnBackToPvP", "btnClaimRewardPvP", "btnBackToTournament",
                               "btnClaimRewardTournament", "btnBackToDailyChallenge", "btnClaimRewardChallenge"}) {
        OnTap(button, [this] { Claim(1, true); });
    }
    OnTap("btnJUSTCLAIM", [this] { OnClaimRewardClick(); });
    OnTap("btnX2", [this] { OnX2Click(); });
    OnTap("btnBonusAds", [this] { OnBonusAdsClick(); });
    OnTap("buttonNoThanks", [this] { OnButtonNoThanksClick(); });
}

void PopupEndgameLandscape::OnClaimRewardClick() {
    Claim(1, !EarnsAdBonus(level));
}

void PopupEndgameLandscape::OnRetryClick() {
    SCENE = Const::SCENE_SELECT_CHAPTER;
    Claim(1, true);
}

int PopupEndgameLandscape::VideoRate() const {
    return isWin() ? kWinVideoRate : kLossVideoRate;
}

void PopupEndgameLandscape::OnX2Click() {
    if (stage_ != Stage::Listed) return;
    WatchVideo(
        *this, AdsLocation::LevelWon, [this] { HandleVideoClose(); },
        {.report = VideoReport::BeforeGrant, .reportAs = isWin() ? AdsLocation::LevelWon : AdsLocation::LevelLose});
}

void PopupEndgameLandscape::HandleVideoClose() {
    isRewarded = true;
    Claim(VideoRate(), true);
    isRewarded = false;
}

void PopupEndgameLandscape::Claim(int rate, bool quit) {
    if (stage_ != Stage::Listed) return;
    RewardList claimed = Multiplied(rewards, rate);
    long long totalValue = 0;
    for (const GameReward& reward : claimed) {
        ReportEarned(reward, isWin());
        totalValue += reward.VALUE;
    }

    // The plain claim stays owed while the bonus waits for an answer, which may never come.
    if (!quit) return OfferAdBonus();
    if (totalValue > 0) return PayAndLeave(std::move(claimed));
    // Nothing to pay, and so nothing was owed: what the claim's key may hold is another battle's, and stays owed.
    stage_ = Stage::Leaving;
    Close();
}

void PopupEndgameLandscape::OfferAdBonus() {
    StopSequences();  // the listed tiles may still be popping up
    stage_ = Stage::BonusOffered;
    const auto gold = std::ranges::find(rewards, REWARDTYPE::GOLD, &GameReward::TYPE);
    if (gold != rewards.end()) bonusRewards = Multiplied({*gold}, kBonusGoldRate);
    bonusRewards.push_back(GameReward::Gem(kBonusGems));

    for (const char* part : {"claims", "mainRewardLabel", "rewardRect"}) SetVisible(part, false);
    for (const char* part : {"tvLabelReward", "bonusRewardLabel"}) SetVisible(part, true);
    SetKey("tvLabelReward", "txt_ad_bonus");
    ShowTiles("bonusRewardRect", bonusRewards, 0);
    RunMethod(kBonusButtonSeconds, [this] { SetVisible("btnBonusAds", true); });
    RunMethod(kNoThanksSeconds, [this] { ShowButtonNoThanks(); });
}

void PopupEndgameLandscape::ShowButtonNoThanks() {
    Node& button = Child("buttonNoThanks");
    button.SetActive(true);
    Tween(*this, kNoThanksSlideSeconds, Timing::Real).MoveYTo(button, kNoThanksY).FadeTo(button, 1);
}

void PopupEndgameLandscape::OnBonusAdsClick() {
    WatchVideo(*this, AdsLocation::AdBonus, [this] {
        RewardList all = rewards;
        all.insert(all.end(), bonusRewards.begin(), bonusRewards.end());
        PayAndLeave(std::move(all));
    });
}

void PopupEndgameLandscape::OnButtonNoThanksClick() {
    PayAndLeave(rewards);
}

void PopupEndgameLandscape::PayAndLeave(RewardList payment) {
    if (std::exchange(stage_, Stage::Leaving) == Stage::Leaving) return;
    StopSequences();             // the tiles, or the bonus offer's buttons, may still be on their way
    SetVisible("offer", false);  // with every button
    kDueFromClaim.Forget();      // the overlay owes the payment in its place from now on
    EffectUIManager::Instance().CollectRewards(std::move(payment));
    RunMethod(kCloseSeconds, [this] { Close(); });
}

void PopupEndgameLandscape::Close() {
    for (const char* part : {"offer", "banners", "fireworks"}) SetVisible(part, false);
    EffectUIManager& effects = EffectUIManager::Instance();
    effects.hUDManager->SetActive(false);
    effects.hubInPopupEndgame->SetActive(false);

    const Action leave = Guarded(*this, [this] {
        EffectUIManager::Instance().FadeToScene(SCENE);
        Hide();
    });
    // One ad has just been watched, which is enough outside endless play.
    if (isRewarded && !InEndless()) return leave();
    AdsManager::Instance().ShowInter(leave);
}

}  // namespace game
