/*
 * Walks the player through using a booster and then ordering a counter-attack, as a state machine
 * of eight steps. Enter does the work of a step and sets up what leads to the next: a hub event,
 * the board's OK button or a delay. The hub subscriptions for one step are dropped as soon as they
 * fire, so each event advances the lesson once. Steps 2 and 6 pause the battle, and steps 5 and 8
 * let it run again.
 */
#include "home/older/tutorials/TutorialBooster.h"

#include "battle/GameManager.h"
#include "battle_ui/hud/GameUIManager.h"
#include "home/tutorials/GameUITutorial.h"
#include "units/base/UnitBase.h"

namespace game {
namespace {

constexpr char kBoosterTitle[] = "USE BOOSTER!";
constexpr char kBoosterText[] = "Use Booster to help you out of difficult situations!";
constexpr char kCounterTitle[] = "LET'S FIGHT!";
constexpr char kCounterText[] = "My soldiers! Let's counter the enemy!";

GameUITutorial& Hub() {
    return GameUITutorial::Instance();
}

}  // namespace

void TutorialBooster::OnCreate() {
    OnTap("boardObj/btnOk", [this] { OnOKClick(); });
}

void TutorialBooster::Begin() {
    Enter(1);
    // The lesson stays at step 1 until the first hit is reported. Unsubscribing before moving on
    // keeps later hits from throwing it back to step 2.
    Hub().EvtGoalGetHIt.Subscribe(*this, [this] {
        Hub().EvtGoalGetHIt.Unsubscribe(*this);
        Enter(2);
    });
}

void TutorialBooster::OnOKClick() {
    SetVisible("boardObj", false);
    // The same OK button serves both boards, so the step decides where it leads. From 2 this
    // enters 3, and the next test then sees 3 and does nothing.
    if (step == 2) Enter(3);
    if (step == 6) Enter(7);
}

// The step is stored before its work is done, so handlers set up below already see the new value.
void TutorialBooster::Enter(int entered) {
    step = entered;
    GameUIManager& hud = GameUIManager::Instance();
    switch (step) {
        case 1:
            SetVisible("boardObj", false);
            Hub().SetMaskOff();
            ShowHudPart("btnSwicth", false);
            ShowHudPart("buttonPause", false);
            break;
        case 2:
            PauseGame();
            ShowBoard(kBoosterTitle, kBoosterText);
            Hub().SetMaskOn();
            ShowHudPart("btnSwicth", true);
            BeginReport(TutorialName::TutBooster);
            break;
        case 3:
            Hub().ShowButtonBooster();
            // Subscribed only now, so a booster call made before this step does not count.
            Hub().EvtCallBooster.Subscribe(*this, [this] {
                Hub().EvtCallBooster.Unsubscribe(*this);
                Enter(4);
            });
            break;
        case 4:
            Hub().ShowListBooster();
            // The booster control stays off while the list is open and comes back in step 5, once
            // a booster has been used.
            hud.SetBoosterEnabled(false);
            Hub().EvtUseBooster.Subscribe(*this, [this] {
                Hub().EvtUseBooster.Unsubscribe(*this);
                CompleteReport(TutorialName::TutBooster);
                Enter(5);
            });
            break;
        case 5:
            hud.SetBoosterEnabled(true);
            ContinueGame();
            Hub().SetMaskOff();
            hud.HandleButtonSwitch();
            // The battle runs from here until the delay of kBeforeCounterSeconds, 3, is over and
            // step 6 pauses it again. The task is kept in a member because it outlasts this call.
            later_ = Delay(kBeforeCounterSeconds, [this] { Enter(6); });
            break;
        case 6:
            PauseGame();
            ShowBoard(kCounterTitle, kCounterText);
            Hub().SetMaskOn();
            break;
        case 7:
            ShowOrderButton(GlobalOrder::ATTACK, true);
            ShowHudPart("buttonPause", false);
            Hub().SetMaskOff();
            Hub().EvtCallAttack.Subscribe(*this, [this] {
                Hub().EvtCallAttack.Unsubscribe(*this);
                Enter(8);
            });
            Hub().ShowButtonAttack();
            break;
        case 8:
            ShowHudPart("btnSwicth", true);
            Hub().SetMaskOff();
            ContinueGame();
            FollowFirst(UnitType::SWORD);
            // Saved only at the last step, so a lesson left halfway does not set the flag.
            SetFlag("unlockTut3", 1);
            break;
        default: break;
    }
}

}  // namespace game
