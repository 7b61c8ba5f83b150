/*
 * Waits for the first hit on the player's army, then leads through five panels, each opened by the
 * tap on the one before, except the fourth, which a timer opens after the guard is summoned. Play
 * stands still while a panel is up and runs between the third and fourth. The camera stays blocked
 * from the first panel to the last tap.
 */
#include "home/older/tutorials/TutotiaLv2Lanscape.h"

#include "battle/army/PlayerControl.h"
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/powerups/BoosterManager.h"
#include "battle_ui/powerups/PowerupData.h"
#include "home/tutorials/GameUITutorial.h"

namespace game {

void TutotiaLv2Lanscape::OnCreate() {
    OnTap("step1/btnOk", [this] { HandleOnClickStep1(); });
    OnTap("step2/btnOk", [this] { HandleOnClickStep2(); });
    OnTap("step3/btnElite", [this] { HandleOnCLickStep3(); });
    OnTap("step4/btnOk", [this] { OnClickStep4(); });
    OnTap("step5/btnAttack", [this] { OnClickStep5(); });
    ShowPanel(0);
}

void TutotiaLv2Lanscape::ShowPanel(int step) const {
    ShowStep(step, kSteps);
    SetVisible("mask", step != 0);
}

void TutotiaLv2Lanscape::Begin() {
    GameUITutorial& hub = GameUITutorial::Instance();
    hub.EvtGoalGetHIt.Subscribe(*this, [this] {
        // Only the first hit may start the lesson: a later one would bring panel 1 back over the
        // current step and report a second beginning.
        GameUITutorial::Instance().EvtGoalGetHIt.Unsubscribe(*this);
        ShowPanel(1);
        BeginReport(TutorialName::TutBooster);
        SetPlaying(false);
        BlockCamera(true);
    });
}

void TutotiaLv2Lanscape::HandleOnClickStep1() {
    ShowPanel(2);
    SetPlaying(false);
    FireEvent(TutorialName::TutBooster_Step_1);
}

void TutotiaLv2Lanscape::HandleOnClickStep2() {
    ShowPanel(3);
    FireEvent(TutorialName::TutBooster_Step_2);
}

// The guard comes whether or not one is owned; only an owned one is spent.
void TutotiaLv2Lanscape::HandleOnCLickStep3() {
    ShowPanel(0);
    // An owned count of 3 becomes 2; at 0, or with no such entry, nothing is written, so the count
    // can't go negative here.
    if (Powerup* elite = PowerupData::Instance().GetData(ToInt(PowerupName::SummonTheElite));
        elite && elite->Amount() > 0)
        elite->SetAmount(elite->Amount() - 1);
    BoosterManager::Instance().SummonTheElite(false);
    ShowHudPart("btnSwicth", true);
    GameUIManager::Instance().SetBoosterEnabled(true);
    SetPlaying(true);
    // Play runs for these two seconds so that the guard can come onto the field before panel 4
    // stops it again.
    arrival_ = Delay(kArrivalSeconds, [this] {
        ShowPanel(4);
        SetPlaying(false);
    });
    FireEvent(TutorialName::TutBooster_Step_3);
}

void TutotiaLv2Lanscape::OnClickStep4() {
    ShowPanel(5);
    SetPlaying(false);
    FireEvent(TutorialName::TutBooster_Step_4);
}

void TutotiaLv2Lanscape::OnClickStep5() {
    ShowPanel(0);
    SetPlaying(true);
    ShowOrderButton(GlobalOrder::ATTACK, true);
    PlayerControl::Instance().SetGlobalOrderAttack(false);
    // Set only by the last tap, so a lesson that is left halfway does not set it.
    SetFlag("unlockTut3", 1);
    FireEvent(TutorialName::TutBooster_Step_5);
    CompleteReport(TutorialName::TutBooster);
    BlockCamera(false);
    FollowFirst(UnitType::SPEAR);
}

}  // namespace game
