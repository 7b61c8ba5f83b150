#pragma once

#include "foundation/SingletonView.h"
#include "units/UnitType.h"

namespace game {

// How the battle tells its tutorials what the player did, and a spotlight that darkens all but one HUD control.
class GameUITutorial : public SingletonView<GameUITutorial> {
public:
    Event<UnitType> EvtTrainUnit;  // a training order was accepted
    Event<UnitType> EvtSpawnUnit;  // a unit of the player's was set up
    Event<> EvtGoalGetHIt;         // a unit of the player's, other than the statue, was hit
    Event<> EvtEnemyGetHIt;
    Event<> EvtCallAttack;
    Event<> EvtCallBooster;  // the power-up bar was opened
    Event<> EvtUseBooster;

    void SetMaskOn();
    void SetMaskOff();
    void ResetSibling();
    void ShowButtonMiner();
    void ShowButtonSword();
    void ShowButtonBooster();
    void ShowButtonAttack();
    void ShowListBooster();
    void BlockUI();

    void OnLateUpdate() override;

private:
    void Spotlight(Node& control);

    Handle<Node> lit_;
};

}  // namespace game
