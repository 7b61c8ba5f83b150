// How a battle ends: the result is fixed and recorded at once, and its popup follows when the field has had its moment.

#include "battle/GameManager.h"
#include "battle/camera/ScreenMngr.h"
#include "battle/flow/BattleReport.h"
#include "battle/flow/Context.h"
#include "battle/flow/Records.h"
#include "battle/levels/Level.h"
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/pause/PopupPause.h"
#include "battle_ui/results/PopupEndgameLandscape.h"
#include "shop/tasks/AchievementManager.h"

namespace game {

namespace {

constexpr float kWinPopupDelay = 4;
constexpr float kLosePopupDelay = 3;
constexpr float kTiePopupDelay = 1;

constexpr char victoryClip[] = "battle/win";
constexpr char survivalVictoryClip[] = "battle/survival_win";
constexpr char defeatClip[] = "battle/lose";

using Popup = PopupEndgameLandscape;

// The two pages of the end-of-battle popup that a mode has.
struct Pages {
    void (Popup::*victory)(const Level&);
    void (Popup::*defeat)(const Level&);
};

std::optional<Pages> PagesOf(PLAYER_STATUS status) {
    using enum PLAYER_STATUS;
    switch (status) {
        case PLAYING_STORY: return Pages{&Popup::ShowVictoryStory, &Popup::ShowDefeatStory};
        case PLAYING_CONQUER:
        case PLAYING_PVP: return Pages{&Popup::ShowVictoryPvP, &Popup::ShowDefeatPvP};
        case PLAYING_TOURNAMENT: return Pages{&Popup::ShowVictoryTournament, &Popup::ShowDefeatTournament};
        case PLAYING_DAILY_COMBAT:
        case PLAYING_DAILY_SURVIVAL: return Pages{&Popup::ShowVictoryCombat, &Popup::ShowDefeatCombat};
        case PLAYING_ENDLESS: return Pages{&Popup::ShowVictoryEndless, &Popup::ShowDefeatEndless};
        case NONE: break;
    }
    return {};
}

}  // namespace

bool GameManager::FixResult(GameResult result) {
    if (IsOver()) return false;
    result_ = result;
    playing_ = false;
    if (const GameUIManager* hud = GameUIManager::Existing()) hud->HidePause();
    // A pause menu that is up, or still coming in, has no battle left to hold, and would stop the popup's clock.
    if (PopupPause* pause = PopupPause::Existing()) pause->GiveWayToResult();
    AchievementManager::Save(true);  // the kills of the battle count, whatever follows
    return true;
}

void GameManager::Win() {
    if (!FixResult(GameResult::WIN)) return;
    ScreenMngr::Instance().MoveToMyGoal();
    GameUIManager::Instance().HideTopRight();
    Celebrate(kind_.winFanfare);
    ReportWin(*level);  // before the record, as the lessons go by the highest level that the battle began with
    RecordResult(GameResult::WIN, *level);
}

void GameManager::WinWhenDefeatFinalBoss() {
    if (!FixResult(GameResult::WIN)) return;
    Celebrate(true);
    RecordResult(GameResult::WIN, *level);
}

void GameManager::Lose() {
    if (!FixResult(GameResult::LOSE)) return;
    ScreenMngr::Instance().MoveToMyGoal();
    Delay(kLosePopupDelay, [this] { ShowLose(); });
    ReportLoss(*level);
    RecordResult(GameResult::LOSE, *level);
}

void GameManager::Tie() {
    if (!FixResult(GameResult::TIE)) return;
    ScreenMngr::Instance().MoveToMyGoal();
    Delay(kTiePopupDelay, [this] { ShowTie(); });
    RecordResult(GameResult::TIE, *level);
}

void GameManager::Celebrate(bool withFanfare) {
    if (withFanfare) SoundManager::Instance().PlaySfxNoRewind(survivalVictoryClip);
    GetNode().Child("fireWorks").SetActive(true);
    Delay(kWinPopupDelay, [this] { ShowWin(); });
}

void GameManager::ShowWin() const {
    SoundManager::Instance().PlaySfxRewind(victoryClip);
    GlobalSetting::Instance().completedLevel = true;
    if (const auto pages = PagesOf(PlayStatus())) std::invoke(pages->victory, Popup::Instance(), *level);
}

void GameManager::ShowLose() const {
    SoundManager::Instance().PlaySfxRewind(defeatClip);
    GlobalSetting::Instance().completedLevel = true;
    if (const auto pages = PagesOf(PlayStatus())) std::invoke(pages->defeat, Popup::Instance(), *level);
}

void GameManager::ShowTie() const {
    SoundManager::Instance().PlaySfxRewind(defeatClip);
    Popup::Instance().ShowTiePvP(*level);
}

}  // namespace game
