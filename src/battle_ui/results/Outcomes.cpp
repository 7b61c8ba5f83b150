// How the end-of-battle popup opens: what each outcome lists and offers.

#include "battle/flow/Context.h"
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/results/BattleRewards.h"
#include "battle_ui/results/PopupEndgameLandscape.h"
#include "battle_ui/results/ResultBanner.h"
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
using Page = PLAYER_STATUS;

constexpr float kTileSize = 150;
// The first tile starts to pop at 0.7 s, the second at 0.88 s, the third at 1.06 s. A pop lasts
// 0.35 s, longer than the 0.18 s between starts, so neighbours overlap.
constexpr float kFirstTileSeconds = 0.7f;
constexpr float kNextTileSeconds = 0.18f;
constexpr float kTilePopSeconds = 0.35f;

const char* BannerOf(GameResult outcome) {
    return outcome == WIN ? "victoryObj" : outcome == LOSE ? "defeatObj" : "tiedObj";
}

}  // namespace

// What each outcome records, and what it pays, was saved when the result was fixed (battle/flow/Records.cpp); a
// page only lists, and its ways out pay in the place of what is owed.
void PopupEndgameLandscape::ShowVictoryStory(const Level& played) {
    Open(WIN, played, Page::PLAYING_STORY, "btnJUSTCLAIM");
}

void PopupEndgameLandscape::ShowDefeatStory(const Level& played) {
    Open(LOSE, played, Page::PLAYING_STORY, "btnContinue");
}

void PopupEndgameLandscape::ShowVictoryPvP(const Level& played) {
    Open(WIN, played, Page::PLAYING_PVP, "btnClaimRewardPvP");
}

void PopupEndgameLandscape::ShowDefeatPvP(const Level& played) {
    Open(LOSE, played, Page::PLAYING_PVP, "btnBackToPvP");
    // Has to follow Open, which shows the caption for any page that has rewards.
    ShowCaption(false);
}

void PopupEndgameLandscape::ShowTiePvP(const Level& played) {
    Open(TIE, played, Page::PLAYING_PVP, "btnBackToPvP");
}

void PopupEndgameLandscape::ShowVictoryTournament(const Level& played) {
    // One flag decides both the button and the caption: without it the page offers the way back
    // and hides the caption, even when rewards are listed.
    const bool champion = PvpLevelData::Instance().PlaysFinal();
    Open(WIN, played, Page::PLAYING_TOURNAMENT, champion ? "btnClaimRewardTournament" : "btnBackToTournament");
    ShowCaption(champion);
}

void PopupEndgameLandscape::ShowDefeatTournament(const Level& played) {
    Open(LOSE, played, Page::PLAYING_TOURNAMENT, "btnBackToTournament");
    SetKey("btnBackToTournament", "back_to_tournament");
    ShowCaption(false);
}

void PopupEndgameLandscape::ShowVictoryCombat(const Level& played) {
    Open(WIN, played, Page::PLAYING_DAILY_COMBAT, "btnClaimRewardChallenge");
}

void PopupEndgameLandscape::ShowDefeatCombat(const Level& played) {
    Open(LOSE, played, Page::PLAYING_DAILY_COMBAT, "btnBackToDailyChallenge");
}

void PopupEndgameLandscape::ShowVictoryEndless(const Level& played) {
    Open(WIN, played, Page::PLAYING_ENDLESS, "btnJUSTCLAIM");
}

void PopupEndgameLandscape::ShowDefeatEndless(const Level& played) {
    Open(LOSE, played, Page::PLAYING_ENDLESS, "btnContinue");
}

// The Show methods all pass through here and differ in mode, button and a few corrections made
// afterwards. The fields are filled first because the later steps read them: the tiles, the
// caption and the video button depend on rewards, the summary on outcome_ and level.
void PopupEndgameLandscape::Open(GameResult outcome, const Level& played, PLAYER_STATUS page, std::string_view button) {
    level = played;
    outcome_ = outcome;
    rewards = BattleRewards(outcome, played, page);
    SCENE = InStory() ? Const::SCENE_SELECT_CHAPTER : Const::SCENE_HOME;

    // The doubled speed and the time scale both go back to normal, so neither carries over from
    // the battle.
    PlayerData::Instance().x2Speed = false;
    SetTimeScale(1);
    EffectUIManager::Instance().hubInPopupEndgame->SetActive(true);
    AdsManager::Instance().ShowBanner(false);  // the wallet and the crest take its place
    if (GameUIManager* hud = GameUIManager::Existing()) hud->FadeOut();

    // A question about the battle that is still open has been overtaken by its end.
    PopupManager::Instance().CloseAllPopup();
    // The popups are closed before this call, as closing them all afterwards could take this one
    // down too. The fireworks show for a tie as well as for a win.
    Show([this] { SetVisible("fireworks", outcome_ != LOSE); });

    Get<ResultBanner>(BannerOf(outcome)).Show();
    ShowSummary();
    SetConfirmReward();
    SetKey("tvLabelReward", InStory() ? "level_confirm_rewards" : "txt_your_rewards");
    ShowCaption(true);
    SetVisible(button, true);
    // With an empty list there is nothing to multiply, so the offer is hidden along with the
    // caption and the tile row.
    SetVisible("btnX2", !rewards.empty());
    SetText("btnX2", Localize("result_claim_times", VideoRate()));
}

void PopupEndgameLandscape::ShowSummary() const {
    // A story win names its level. Any other page builds its key from the result, so a TIE looks
    // up "result_summary_tie", and a new outcome needs a text under such a key.
    const bool numbered = outcome_ == WIN && InStory();
    SetText("mainRewardLabel", numbered ? Localize("result_level_cleared", level.id)
                                        : Localize("result_summary_" + ToLower(EnumName(outcome_))));
}

void PopupEndgameLandscape::SetConfirmReward() {
    ShowTiles("rewardRect", rewards, kFirstTileSeconds);
}

// The tiles pop up one after another.
void PopupEndgameLandscape::ShowTiles(std::string_view row, const RewardList& listed, float delay) const {
    SetVisible(row, !listed.empty());
    ShowRewards(Child(row), listed, kTileSize);
    for (const auto& tile : Child(row).Children()) {
        // Starts at nothing, so that a tile still waiting its turn is not seen before its pop.
        tile->scale = Vec2{0};
        // Real timing keeps the pop independent of the game's time scale. OutBack overshoots the
        // full size a little before it settles.
        Tween(*this, kTilePopSeconds, Timing::Real).After(delay).ScaleTo(*tile, 1).Eased(Ease::OutBack);
        RunMethod(delay, [] { SoundManager::Instance().PlaySfxOverride("ui/reward"); });
        delay += kNextTileSeconds;
    }
}

}  // namespace game
