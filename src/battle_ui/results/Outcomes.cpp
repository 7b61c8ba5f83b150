// How the end-of-battle popup opens: what each outcome records, lists and offers.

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
#include "home/story/ChapterData.h"
#include "online/ads/AdsManager.h"
#include "online/backend/PlayFapManager.h"
#include "online/pvp/PvpLevelData.h"
#include "shop/tasks/AchievementManager.h"

namespace game {
namespace {

using enum GameResult;

constexpr int kPvpWinPoints = 3;
constexpr int kTiePoints = 1;
constexpr int kFinalRound = 3;
constexpr int kDailyChallengeGold = 1500;
constexpr int kLastTutorialLevel = 2;

constexpr float kTileSize = 150;
constexpr float kFirstTileSeconds = 0.7f;
constexpr float kNextTileSeconds = 0.18f;
constexpr float kTilePopSeconds = 0.35f;

void NoteFirstWin(const Level& level) {
    if (level.id > kLastTutorialLevel) The<Settings>().SetInt("FIRST_WIN", 0);
}

void RecordFirstClear(const Level& level) {
    PlayerData& player = PlayerData::Instance();
    if (level.id <= player.HighestLevel()) return;
    player.SetHighestLevel(player.HighestLevel() + 1);
    PlayFapManager::Instance().SendKeys({Const::HIGHEST_LEVEL});

    AchievementManager& tasks = AchievementManager::Instance();
    constexpr int kChapter = ChapterData::kLevelsPerChapter;
    if (level.id == kChapter) tasks.UpdateAchivement(ACHIEVEMENTTYPE::ACHIEVEMENT_complete_chapter_1, false);
    if (level.id == 2 * kChapter) tasks.UpdateAchivement(ACHIEVEMENTTYPE::ACHIEVEMENT_complete_chapter_2, false);
}

void AddRankPoints(int points) {
    PlayerData& player = PlayerData::Instance();
    player.SetRANKPOINT(player.RANKPOINT() + points);
}

void LeaveTournament() {
    PvpLevelData& pvp = PvpLevelData::Instance();
    pvp.isLosing = true;
    pvp.tournamentOpponentList.clear();
}

const char* BannerOf(GameResult outcome) {
    return outcome == WIN ? "victoryObj" : outcome == LOSE ? "defeatObj" : "tiedObj";
}

}  // namespace

void PopupEndgameLandscape::ShowVictoryStory(const Level& played) {
    NoteFirstWin(played);
    RecordFirstClear(played);
    AchievementManager::Save(true);
    ChapterData::Instance().Set(played.id, played.mode);
    Open(WIN, played, played.winRewards, "btnJUSTCLAIM");
}

void PopupEndgameLandscape::ShowDefeatStory(const Level& played) {
    Open(LOSE, played, played.loseRewards, "btnContinue");
}

void PopupEndgameLandscape::ShowVictoryPvP(const Level& played) {
    if (PlayStatus() == PLAYER_STATUS::PLAYING_CONQUER) PvpLevelData::Instance().SetDefeatedCurrentOpponent();
    AddRankPoints(kPvpWinPoints);
    Open(WIN, played, played.winRewards, "btnClaimRewardPvP");
}

void PopupEndgameLandscape::ShowDefeatPvP(const Level& played) {
    Open(LOSE, played, played.loseRewards, "btnBackToPvP");
    ShowCaption(false);
}

void PopupEndgameLandscape::ShowTiePvP(const Level& played) {
    if (PlayStatus() == PLAYER_STATUS::PLAYING_TOURNAMENT) LeaveTournament();  // a knock-out round has to be won
    AddRankPoints(kTiePoints);
    Open(TIE, played, {}, "btnBackToPvP");
}

void PopupEndgameLandscape::ShowVictoryTournament(const Level& played) {
    PvpLevelData& pvp = PvpLevelData::Instance();
    const bool champion = pvp.currentRound == kFinalRound;
    if (champion) pvp.isWinning = true;
    Open(WIN, played, played.winRewards, champion ? "btnClaimRewardTournament" : "btnBackToTournament");
    ShowCaption(champion);
}

void PopupEndgameLandscape::ShowDefeatTournament(const Level& played) {
    LeaveTournament();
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
    for (GameReward& reward : halved) reward.VALUE /= 2;
    NoteFirstWin(played);
    Open(WIN, played, std::move(halved), "btnJUSTCLAIM");

    PlayerData& player = PlayerData::Instance();
    player.SetHighestEndlessLevel(player.HighestEndlessLevel() + 1);
    PlayFapManager::Instance().SendKeys({Const::HIGHEST_ENDLESS_LEVEL});
    AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::DAILY_pass_campaign, true);
    AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::ACHIVEMENT_complete_campaign, true);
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
