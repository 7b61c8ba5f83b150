#pragma once

#include <string_view>

#include "battle/BattleTypes.h"
#include "foundation/Singleton.h"

namespace game {

// The lessons of the second battle: retreat from the first attack, then defend. Each starts when the battle calls for
// it, whatever came before.
class NewTutorialRetreat : public SingletonComponent<NewTutorialRetreat> {
public:
    static bool IsComplete();

    // Each begins its lesson a second later.
    void TutorialRetreatStart();
    void ShowOrderRetreat();
    void ShowOrderDefense();

    // For every such order of the player's, in any battle.
    void OnOrderRetreat();
    void OnOrderDefense();

    static void TutorialRetreatComplete();

private:
    enum class Step { Waiting, PrepareDefense, OrderRetreat, OrderDefense };

    void StepNoticePrepareDefense();
    void StepOrderRetreat();
    void StepOrderDefense();
    void Enter(Step step, std::string_view textKey);
    void AskSoonFor(GlobalOrder order);
    void HideBoardAfter(float seconds);

    Step currentStep = Step::Waiting;
    bool isDefenseOrdered = false;
    Task pending_;  // the hand that is about to point, or the board that is about to go
};

}  // namespace game
