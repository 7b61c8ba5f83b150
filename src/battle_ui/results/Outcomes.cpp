// How the end-of-battle popup opens: what each outcome lists and offers.

#include "battle/flow/Context.h"
#include "battle/stats/CharacterData.h"
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/results/PopupEndgameLandscape.h"
#include "battle_ui/results/ResultBanner.h"
#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/RewardTiles.h"
#include "online/ads/AdsManager.h"
#include "online/pvp/PvpLevelData.h"

namespace game {
namespace {

using enum GameResult;

constexpr int kDailyChallengeGold = 1500;

constexpr float kTileSize = 150;
constexpr float kFirstTileSeconds = 0.7f;
constexpr float kNextTileSeconds = 0.18f;
constexpr float kTilePopSeconds = 0.35f;

// Endless play lists half of what its level gives. A reward of one stays one: its half, rounded up, rather than a
// tile of zero that pays nothing.
int Halved(int value) {
    return value > 1 ? value / 2 : value;
}

const char* BannerOf(GameResult outcome) {
    return outcome == WIN ? "victoryObj" : outcome == LOSE ? "defeatObj" : "tiedObj";
}

}  // namespace

// What each outcome records was saved when the result was fixed (battle/flow/Records.cpp); a page only lists.
void PopupEndgameLandscape::ShowVictoryStory(const Level& played) {
    Open(WIN, played, played.winRewards, "btnJUSTCLAIM");
}

void PopupEndgameLandscape::ShowDefeatStory(const Level& played) {
    Open(LOSE, played, played.loseRewards, "btnContinue");
}

void PopupEndgameLandscape::ShowVictoryPvP(const Level& played) {
    Open(WIN, played, played.winRewards, "btnClaimRewardPvP");
}

void PopupEndgameLandscape::ShowDefeatPvP(const Level& played) {
    Open(LOSE, played, played.loseRewards, "btnBackToPvP");
    ShowCaption(false);
}

void PopupEndgameLandscape::ShowTiePvP(const Level& played) {
    Open(TIE, played, {}, "btnBackToPvP");
}

void PopupEndgameLandscape::ShowVictoryTournament(const Level& played) {
    const bool champion = PvpLevelData::Instance().PlaysFinal();
    Open(WIN, played, played.winRewards, champion ? "btnClaimRewardTournament" : "btnBackToTournament");
    ShowCaption(champion);
}

void PopupEndgameLandscape::ShowDefeatTournament(const Level& played) {
    Open(LOSE, played, played.loseRewards, "btnBackToTournament");
    SetKey("btnBackToTournament", "back_to_tournament");
    ShowCaption(false);
}

void PopupEndgameLandscape::ShowVictoryCombat(const Level& played) {
    Open(WIN, played, {GameReward::Gold(kDailyChallengeGold)}, "btnClaimRewardChallenge");
}

void PopupEndgameLandscape::ShowDefeatCombat(const Level& played) {
    Open(LOSE, played, {}, "btnBackToDailyChallenge");
}

void PopupEndgameLandscape::ShowVictoryEndless(const Level& played) {
    RewardList halved = played.winRewards;
    for (GameReward& reward : halved) reward.VALUE = Halved(reward.VALUE);
    Open(WIN, played, std::move(halved), "btnJUSTCLAIM");
}

void PopupEndgameLandscape::ShowDefeatEndless(const Level& played) {
    Open(LOSE, played, played.loseRewards, "btnContinue");
}

void PopupEndgameLandscape::Open(GameResult outcome, const Level& played, RewardList earned, std::string_view button) {
    level = played;
    outcome_ = outcome;
    rewards = std::move(earned);
    SCENE = InStory() ? Const::SCENE_SELECT_CHAPTER : Const::SCENE_HOME;

    PlayerData::Instance().x2Speed = false;
    SetTimeScale(1);
    EffectUIManager::Instance().hubInPopupEndgame->SetActive(true);
    AdsManager::Instance().ShowBanner(false);  // the wallet and the crest take its place
    if (GameUIManager* hud = GameUIManager::Existing()) hud->FadeOut();

    // A question about the battle that is still open has been overtaken by its end.
    PopupManager::Instance().CloseAllPopup();
    Show([this] { SetVisible("fireworks", outcome_ != LOSE); });

    Get<ResultBanner>(BannerOf(outcome)).Show();
    ShowSummary();
    SetConfirmReward();
    SetKey("tvLabelReward", InStory() ? "level_confirm_rewards" : "txt_your_rewards");
    ShowCaption(true);
    SetVisible(button, true);
    SetVisible("btnX2", !rewards.empty());
    SetText("btnX2", Localize("result_claim_times", VideoRate()));
}

void PopupEndgameLandscape::ShowSummary() const {
    const bool numbered = outcome_ == WIN && InStory();
    SetText("mainRewardLabel", numbered ? Localize("result_level_cleared", level.id)
                                        : Localize("result_summary_" + ToLower(EnumName(outcome_))));
}

void PopupEndgameLandscape::SetConfirmReward() {
    const double earnRate = The<Settings>().GetInt(Const::GOLD_EARN_RATE, 1);
    for (GameReward& reward : rewards) {
        if (reward.TYPE != REWARDTYPE::GOLD) continue;
        const double researched = std::trunc(CharacterData::Instance().PLayingGold(static_cast<float>(reward.VALUE)));
        reward.VALUE = TruncateToInt((reward.VALUE + researched) * earnRate);
    }
    ShowTiles("rewardRect", rewards, kFirstTileSeconds);
}

// The tiles pop up one after another.
void PopupEndgameLandscape::ShowTiles(std::string_view row, const RewardList& listed, float delay) const {
    SetVisible(row, !listed.empty());
    ShowRewards(Child(row), listed, kTileSize);
    for (const auto& tile : Child(row).Children()) {
        tile->scale = Vec2{0};
        Tween(*this, kTilePopSeconds, Timing::Real).After(delay).ScaleTo(*tile, 1).Eased(Ease::OutBack);
        RunMethod(delay, [] { SoundManager::Instance().PlaySfxOverride("ui/reward"); });
        delay += kNextTileSeconds;
    }
}

}  // namespace game
