/*
 * Carries a battle from the chosen level to the end of its clock. OnCreate takes the level,
 * OnStart leads to PlayGame, which sets up the screen, both armies and the field, and StartPlay
 * follows after a short wait with the notice and the music. Meanwhile HandleTimeChange, subscribed
 * to the global clock event, counts down, and kind_ decides which notice shows and what a timeout
 * means. The clock runs only while playing_ is true; pausing changes both that flag and the time
 * scale.
 */
#include "battle/GameManager.h"

#include "battle/army/PlayerControl.h"
#include "battle/camera/ScreenMngr.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/field/FieldLayout.h"
#include "battle/flow/BattleReport.h"
#include "battle/flow/Context.h"
#include "battle/flow/GameEventManager.h"
#include "battle/flow/LevelChoice.h"
#include "battle_ui/backdrop/Background.h"
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/hud/LevelNotice.h"
#include "engine/anim/Skeleton.h"
#include "foundation/AppConfig.h"
#include "foundation/Const.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/player/PlayerData.h"
#include "online/ads/AdsManager.h"
#include "units/base/UnitBase.h"

namespace game {

namespace {

constexpr float kPreparationSeconds = 1;
constexpr float kCurtainSeconds = 1;
constexpr char sfxLoseTimeOver[] = "battle/time_over";

float PlaySpeed() {
    return PlayerData::Instance().x2Speed ? 2 : 1;
}

void SetNotice(NOTICE_TYPE type, int seconds) {
    GameUIManager::Instance().notice->SetNotice(type, seconds);
}

}  // namespace

// The level is taken here, so that everything else in the scene can read it when it starts.
void GameManager::OnCreate() {
    Battlefield::OnCreate();
    // A battle opens at normal speed, whatever scale or choice was left behind.
    SetTimeScale(1);
    PlayerData::Instance().x2Speed = false;
    GlobalSetting::Instance().SetSCREEN(GAMESCREEN::GAME);
    GlobalSetting::Instance().EvtCounttime.Subscribe(*this, [this] { HandleTimeChange(); });
    level = std::make_shared<Level>(TakeChosenLevel());
    kind_ = LevelKind::Of(level->levelType);
}

void GameManager::OnStart() {
    AdsManager::Instance().showingLoadAd = false;
    // Without a playable level playing_ stays false, so HandleTimeChange ignores any second that
    // still arrives before the home scene opens.
    if (level->isPlayable) return PlayGame();
    Log::Error("[GAME] There is no playable level for this battle");
    LoadScene(Const::SCENE_HOME);
}

const std::string& GameManager::Level_Type() const {
    return level->levelType;
}

void GameManager::PlayGame() {
    const int highestLevel = PlayerData::Instance().HighestLevel();
    EffectUIManager::Instance().hUDManager->SetActive(false);
    // One level early: with levelShowBanner at 5, a highest level of 4 already shows the banner.
    if (highestLevel >= AppConfig::Instance().levelShowBanner - 1) AdsManager::Instance().ShowBanner(true);
    EffectUIManager::Instance().AnimIn();

    Log::Info("[GAME] Play level: [{0}] | Highest level: [{1}]", level->id, highestLevel);
    GameUIManager& gameUI = GameUIManager::Instance();
    if (InStory() || InEndless()) gameUI.ShowSpeedButton();
    gameUI.Init();
    peaceTime = TruncateToInt(level->enemyFreezeTime);
    // A level time of zero or less means no limit, kept as -1, which HandleTimeChange does not
    // count down.
    remainTime = level->time > 0 ? level->time : -1;
    Background::Instance().SetMap(level->mapId);
    ScreenMngr::Instance().ActiveScreen();
    playing_ = true;

    PlayerControl::Instance().Setup(*level);
    EnemyControl::Instance().Setup(*level);
    gameUI.HideWave();
    GetNode().Get<FieldLayout>().SetupMap();
    ReportBattleStart(*level);
    Delay(
        kPreparationSeconds, [this] { StartPlay(); }, Timing::Real);
}

void GameManager::StartPlay() {
    GameEventManager::Instance().OnGameStart();
    GameUIManager::Instance().MoveObjectUI();
    ShowOpeningNotice();
    SoundManager::Instance().PlayHomeMusic(kind_.music);
}

void GameManager::ShowOpeningNotice() const {
    using enum LevelKind::Notice;
    const bool isTimedMatch =
        PlayStatus() == PLAYER_STATUS::PLAYING_CONQUER || PlayStatus() == PLAYER_STATUS::PLAYING_PVP;
    if (kind_.notice == PeaceTime && EnemyControl::Instance().aiType != AIType::DEBUG_LAZY) {
        SetNotice(NOTICE_TYPE::TIME_ATTACK, peaceTime);
    } else if (kind_.notice == LevelTime || (kind_.notice == MatchTime && isTimedMatch)) {
        SetNotice(NOTICE_TYPE::TIME_END, remainTime);  // the clock runs from the preparation on
    }
}

void GameManager::HandleTimeChange() {
    if (!playing_) return;
    EvtPlaySecond.Raise();
    // Battles without a limit stop here at -1, and so do those whose limit ran out while atTimeOut
    // is NONE: they play on at 0.
    if (remainTime <= 0) return;
    if (--remainTime == 0) OnTimeOut();

    // Seconds played, worked out from what remains: with a time of 120 and a peace of 30, the 30th
    // second gives 120 - 90 = 30, which is not yet over, and the 31st gives 31, which is. Until
    // then the end notice is held back, unless isActiveInstantTime is set.
    const bool peaceIsOver = level->time - remainTime > peaceTime;
    if (kind_.IsAgainstTheClock() && (peaceIsOver || isActiveInstantTime)) {
        SetNotice(NOTICE_TYPE::TIME_END, remainTime);
        CheckInstantTime();
    }
    if (PlayStatus() == PLAYER_STATUS::PLAYING_CONQUER) SetNotice(NOTICE_TYPE::TIME_END, remainTime);
}

void GameManager::OnTimeOut() {
    switch (kind_.atTimeOut) {
        case GameResult::WIN: return Win();
        case GameResult::TIE: return Tie();
        case GameResult::LOSE: SoundManager::Instance().PlaySfxNoRewind(sfxLoseTimeOver); return Lose();
        case GameResult::NONE: return;
    }
}

void GameManager::PauseGame() {
    SetPlaying(false);
    EvtPauseGame.Raise(true);
    SetTimeScale(0);
}

void GameManager::ContinueGame() {
    SetPlaying(true);
    EvtPauseGame.Raise(false);
    SetTimeScale(PlaySpeed());
}

void GameManager::OnX2SpeedClick() {
    SetDoubleSpeed(!speedGameX2);
}

// During a pause only the choice changes; ContinueGame applies it.
void GameManager::SetDoubleSpeed(bool on) {
    speedGameX2 = PlayerData::Instance().x2Speed = on;
    GameUIManager::Instance().SetSpeedLabel(on ? "1X" : "2X");  // what the next tap gives
    if (TimeScale() != 0) SetTimeScale(PlaySpeed());
}

void GameManager::SetUnitAction(bool running) {
    for (const bool isEnemy : {false, true}) {
        for (UnitBase* unit : UnitsOf(isEnemy)) unit->_skeleton->rate = running ? 1 : 0;
    }
    // Once the result is fixed, a release moves the animations again but does not resume play.
    SetPlaying(running);
}

void GameManager::LoadSceneTaskFunc() {
    StartRoutine(LoadSceneTask(Const::SCENE_GAME));
}

// The name is taken by value because the routine outlives the call: after the wait, a reference
// could point to a string that is gone.
Routine GameManager::LoadSceneTask(std::string scene) {
    EffectUIManager::Instance().AnimOut();
    // Real seconds, so that the curtain also finishes when the battle is paused at time scale 0.
    co_await RealSeconds(kCurtainSeconds);
    LoadScene(std::move(scene));
}

}  // namespace game
