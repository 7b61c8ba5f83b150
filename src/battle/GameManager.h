#pragma once

#include <string>

#include "battle/field/Battlefield.h"
#include "battle/flow/LevelKind.h"
#include "foundation/Singleton.h"

namespace game {

// Runs one battle, in the scene "GameLanscape": it takes the level of the play context, sets up both sides and the
// field, keeps the clock, pauses and speeds up play, grants the instant offers (flow/InstantOffers.cpp) and fixes the
// result (flow/Results.cpp).
class GameManager : public SingletonComponent<GameManager, Battlefield> {
public:
    Event<bool> EvtPauseGame;

    // After each second of play, before the clock checks its limit. The battle screen's clock and the timer notice
    // count these seconds, so that all of them count the same ones, once, and stand still when play does.
    Event<> EvtPlaySecond;

    int remainTime = -1;  // seconds; -1 without a time limit
    int peaceTime = 0;
    int playingTime = 0;  // written by the battle screen's clock
    bool speedGameX2 = false;

    bool isActiveInstantTime = false;
    UnitType instantTroopsType = UnitType::GOAL;
    int instantTroopsValue = 0;

    void OnCreate() override;
    void OnStart() override;

    const std::string& Level_Type() const;
    const LevelKind& Kind() const { return kind_; }

    // Units, the AI, the camera and the clock stand still while this is false. Once the result is fixed, it stays so.
    bool isPlaying() const { return playing_; }
    void SetPlaying(bool playing) { playing_ = playing && !IsOver(); }

    // The first result stands: later calls do nothing.
    GameResult gameResult() const { return result_; }
    bool IsOver() const { return result_ != GameResult::NONE; }
    void Win();
    void Lose();
    void Tie();
    void WinWhenDefeatFinalBoss();

    void PauseGame();
    void ContinueGame();
    void OnX2SpeedClick();
    void HandleX2Speed() { SetDoubleSpeed(true); }
    void HandeleX1Speed() { SetDoubleSpeed(false); }

    // Holds and releases play and every unit's animation, while game time runs on.
    void StopUnitAction() { SetUnitAction(false); }
    void StartUnitAction() { SetUnitAction(true); }

    void CheckInstantTime() const;
    void CheckInstantTroops();
    void InstantHealActive();
    void InstantTroopsActive();
    void InstantTimeActive();

    // Starts the battle scene over, behind a curtain.
    void LoadSceneTaskFunc();

private:
    void PlayGame();
    void StartPlay();
    void ShowOpeningNotice() const;
    void HandleTimeChange();
    void OnTimeOut();
    bool FixResult(GameResult result);
    void Celebrate(bool withFanfare);
    void ShowWin() const;
    void ShowLose() const;
    void ShowTie() const;
    void SetDoubleSpeed(bool on);
    void SetUnitAction(bool running);
    Routine LoadSceneTask(std::string scene);

    LevelKind kind_;
    bool playing_ = false;
    GameResult result_ = GameResult::NONE;
};

}  // namespace game
