#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleTypes.h"
#include "foundation/SingletonView.h"

namespace engine {
class Button;
}

namespace game {

class HPPanelManager;
class LevelNotice;
class TrainButton;

// The battle HUD: gold, supply and clock, the train bar and the orders, and the messages that hold the battle.
// Its widgets can be reached from the moment that the scene's objects start.
class GameUIManager : public SingletonView<GameUIManager> {
public:
    LevelNotice* notice = nullptr;
    HPPanelManager* hpEndlessMode = nullptr;
    std::vector<TrainButton*> trainButtons;  // MINER to GIANT

    Action CallBack;  // runs once, when the level message next closes

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Init() { playingTime = 0; }

    // Slides the panels into place.
    void MoveObjectUI();

    // Fades the whole HUD away, to leave the screen to the result.
    void FadeOut();

    void ShowGold(float gold);
    void ShowSupply(int used, int cap);
    void PulseGold() { Pulse(goldPulse_, "coinInGame"); }
    void PulseSupply() { Pulse(supplyPulse_, "population"); }

    TrainButton& TrainButtonOf(UnitType type) const;
    Button& OrderButton(GlobalOrder order) const;
    void EnableOrderButtons(bool enabled = true) const;
    void SetAttack() { HighlightOrder(GlobalOrder::ATTACK); }
    void SetDefense() { HighlightOrder(GlobalOrder::DEFEND); }
    void SetWithdraw() { HighlightOrder(GlobalOrder::RETREAT); }

    // The wave counter stays out of sight until the peace is over.
    void SetWave(std::string text) const;
    void ShowWave();
    void HideWave() const;

    void SetAttackWarning(bool shown) const { SetVisible("warningAttackObj", shown); }
    void SetSpeedLabel(std::string text) const { SetText("tvBtnSuport", std::move(text)); }
    void ShowSpeedButton() const { SetVisible("btnSuport", true); }
    void SetBoosterEnabled(bool enabled) const { SetEnabled("btnSwicth", enabled); }
    void HideTopRight() const { SetVisible("panelTopRightObj", false); }
    // Once the result is fixed, the pause's retry or quit would drop what the end popup is about to record.
    void HidePause() const { SetVisible("buttonPause", false); }

    // The mask stops every tap on the HUD. It is up when the scene opens.
    void ShowMask() const { SetVisible("MASK", true); }
    void HideMask() const { SetVisible("MASK", false); }

    // The bottom bar holds either the train buttons or the power-ups.
    void HandleButtonSwitch();
    void HandleButtonSwitchTutorial();
    void ShowBoosterBar(bool shown) const;
    void SetSwitchUnlocked(bool unlocked) const;

    // Pauses the battle once the message is in place; `message` is already translated.
    void ShowLevelMessage(std::string message, Action onShowComplete = {});
    void HideLevelMessage();

    void ShowReinforcementMessage() const { SetVisible("reinforcementObj", true); }
    void HideReinforcementMessage() const;
    void HideStoryMessage() const;
    bool IsReinforcementMessageShown() const { return IsVisible("reinforcementObj"); }

    void ShowPausePopup() const;
    void OnQuitClick();
    void MoveToEnemyGoal() const;
    void MoveToMyGoal() const;

private:
    void BindButtons();
    void ShowButtonsOfContext() const;
    void HandleCountTime();
    void HighlightOrder(GlobalOrder order) const;
    void Pulse(Task& pulse, std::string_view panel) const;
    void ShowLevelHelp();
    Routine ShowingLevelMessage(std::string message, Action onShowComplete);

    int playingTime = 0;
    bool shownZoomedOut_ = false;
    Task goldPulse_;
    Task supplyPulse_;
};

}  // namespace game
