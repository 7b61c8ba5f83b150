/*
 * Leads the first battle through seven panels: training miners, training swordmen, then attacking.
 * Two things move it along: taps on the panels' own buttons, and unit spawns reported by the hub,
 * which after a delay open panels 3 and 5. While a panel is up the units are frozen, and they move
 * again when it closes so that the ordered units can arrive. The tap counter and the delayed task
 * are each shared by several steps.
 */
#include "home/older/tutorials/TutorialLevel1Lanscape.h"

#include "battle/army/PlayerControl.h"
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/hud/TrainButton.h"
#include "engine/ui/Widgets.h"
#include "home/tutorials/GameUITutorial.h"

namespace game {
namespace {

constexpr Color kDimmed{153 / 255.0f, 153 / 255.0f, 153 / 255.0f, 1};
constexpr Color kWhite{1, 1, 1, 1};

TrainButton& TrainOf(UnitType type) {
    return GameUIManager::Instance().TrainButtonOf(type);
}

}  // namespace

void TutorialLevel1Lanscape::OnCreate() {
    OnTap("step1/btnOk", [this] { OnClickOkStep1(); });
    OnTap("step2/btnTrain", [this] { OnClickStep2(); });
    OnTap("step3/btnOk", [this] { HandeleOnclickStep3(); });
    OnTap("step4/btnTrain", [this] { HandeleOnClickStep4(); });
    OnTap("step5/btnOk", [this] { HandleButtonStep5(); });
    OnTap("step6/btnAttack", [this] { HandleButtonStep6(); });
    OnTap("step7/btnOk", [this] { HandleOnClickStep7(); });
    // Begin runs only after the level message has gone, so the panels and mask have to be hidden
    // from the outset.
    ShowPanel(0);
    GameUITutorial::Instance().EvtSpawnUnit.Subscribe(*this, [this](UnitType type) { HandleSpawn(type); });
}

void TutorialLevel1Lanscape::OnDestroy() {
    // Existing is used because the hub may already be gone when the scene is torn down.
    if (GameUITutorial* hub = GameUITutorial::Existing()) hub->EvtSpawnUnit.Unsubscribe(*this);
}

// One panel at a time; 0 hides them all, and the mask goes with them.
void TutorialLevel1Lanscape::ShowPanel(int step) const {
    ShowStep(step, kSteps);
    SetVisible("mask", step != 0);
}

void TutorialLevel1Lanscape::Begin() {
    // Filling the map is also what switches counting on, since HandleSpawn ignores everything
    // while it is empty.
    dictCountUnit = {{UnitType::MINER, 0}, {UnitType::SWORD, 0}};
    ShowPanel(1);
    click = 0;
    // Sword training stays hidden until panel 3 opens, and the three orders stay disabled until
    // the attack in step 6, so the player cannot run ahead of the lesson.
    TrainOf(UnitType::SWORD).GetNode().SetActive(false);
    SetOrderInteractable(GlobalOrder::DEFEND, false);
    GameUIManager::Instance().SetColor("defendButton", kDimmed);
    SetOrderInteractable(GlobalOrder::RETREAT, false);
    SetOrderInteractable(GlobalOrder::ATTACK, false);
    Freeze(true);
    BeginReport(TutorialName::TutMiner);
}

void TutorialLevel1Lanscape::OnClickOkStep1() {
    ShowPanel(2);
    TrainOf(UnitType::MINER).GetNode().SetActive(true);
    // The real button is shown but does not take taps; OnClickStep2 calls its OnClick directly
    // instead.
    TrainOf(UnitType::MINER).SetEnabled("", false);
    FreezeUnits(true);
    FireEvent(TutorialName::TutMiner_Step_1);
}

// The panel's own button trains through the real one, so that price and supply are those of the battle.
void TutorialLevel1Lanscape::OnClickStep2() {
    TrainOf(UnitType::MINER).OnClick();
    ++click;
    // The first tap changes the label to 3 and leaves the panel open. The second reaches
    // kMinerTaps, closes the panel and sets the label to 4.
    if (click == 1) SetPlainText("step2/tmpMinner", "3");
    if (click < kMinerTaps) return;
    ShowPanel(0);
    // Step 4 counts its taps in the same field, so it has to start again from 0.
    click = 0;
    SetPlainText("step2/tmpMinner", "4");
    // The ordered miners need a moving battle to come out, and their spawns are what leads to
    // panel 3.
    Freeze(false);
    FireEvent(TutorialName::TutMiner_Step_2);
}

// The army that the battle starts with is not the lesson's: counting begins with the lesson.
void TutorialLevel1Lanscape::HandleSpawn(UnitType type) {
    // Only miners and swordmen have an entry and take part in the count.
    if (dictCountUnit.empty() || (type != UnitType::MINER && type != UnitType::SWORD)) return;
    const int count = ++dictCountUnit[type];
    // Called for every swordman, but FollowFirst does nothing once the camera has a target.
    if (type == UnitType::SWORD) FollowFirst(UnitType::SWORD);
    // Testing for equality starts the delay once: the second miner opens panel 3 after 9 seconds,
    // and a third starts nothing.
    if (type == UnitType::MINER && count == kMinerForSupport)
        support_ = Delay(kMinerSupportSeconds, [this] { SuportSpawnMiner(); });
    // In the same way the eighth swordman opens panel 5 after 14.5 seconds, while a ninth changes
    // nothing.
    if (type == UnitType::SWORD && count == kSwordmen)
        support_ = Delay(kSwordmanSupportSeconds, [this] { SuportSpawnSwond(); });
}

void TutorialLevel1Lanscape::SuportSpawnMiner() {
    ShowPanel(3);
    Freeze(true);
    // The sword button has to be active again before step 4, which trains through it.
    TrainOf(UnitType::SWORD).GetNode().SetActive(true);
    CompleteReport(TutorialName::TutMiner);
    BeginReport(TutorialName::TutTroop);
}

void TutorialLevel1Lanscape::HandeleOnclickStep3() {
    ShowPanel(4);
    SetPlainText("step4/tmpSworld", fmt::format("0/{}", kSwordmen));
    FreezeUnits(true);
    FireEvent(TutorialName::TutTroop_Step_1);
}

void TutorialLevel1Lanscape::HandeleOnClickStep4() {
    TrainOf(UnitType::SWORD).OnClick();
    ++click;
    // The label runs from 1/8 to 8/8; the eighth tap passes the test below, closes the panel and
    // lets the units move.
    SetPlainText("step4/tmpSworld", fmt::format("{}/{}", click, kSwordmen));
    if (click < kSwordmen) return;
    ShowPanel(0);
    Freeze(false);
    TrainOf(UnitType::MINER).SetEnabled("", true);
    FireEvent(TutorialName::TutTroop_Step_2);
    CompleteReport(TutorialName::TutTroop);
}

void TutorialLevel1Lanscape::SuportSpawnSwond() {
    Freeze(true);
    ShowOrderButton(GlobalOrder::ATTACK, true);
    ShowPanel(5);
    FireEvent(TutorialName::TutAttack_Step_1);
    BeginReport(TutorialName::TutAttack_Step_1);
}

void TutorialLevel1Lanscape::HandleButtonStep5() {
    ShowPanel(6);
    FreezeUnits(true);
    FireEvent(TutorialName::TutAttack_Step_2);
    TrainOf(UnitType::MINER).SetEnabled("", true);
}

void TutorialLevel1Lanscape::HandleButtonStep6() {
    // Units and camera are released before the order is given, so the army can act on it at once.
    Freeze(false);
    PlayerControl::Instance().SetGlobalOrderAttack(false);
    ShowPanel(0);
    SetFlag("unlockTut1", 1);
    SetFlag("FIRST_TIME_OPEN", 1);
    CompleteReport(TutorialName::TutAttack);
    FollowFirst(UnitType::SWORD);
    // Panel 7 comes up 2 seconds into the attack and freezes the units but not the camera. The
    // delay runs on after this method has returned, hence the member task.
    support_ = Delay(kLastStepSeconds, [this] {
        ShowPanel(7);
        FreezeUnits(true);
    });
    // The orders are the player's again for the rest of the battle.
    GameUIManager& hud = GameUIManager::Instance();
    for (const GlobalOrder order : {GlobalOrder::RETREAT, GlobalOrder::DEFEND, GlobalOrder::ATTACK})
        SetOrderInteractable(order, true);
    hud.SetColor("attackButton", kWhite);
    hud.SetColor("defendButton", kWhite);
}

// The last panel goes with its button, and the battle is the player's.
void TutorialLevel1Lanscape::HandleOnClickStep7() {
    ShowPanel(0);
    // Releases the freeze that came with panel 7; the camera was not blocked there, so it needs no
    // unlocking.
    FreezeUnits(false);
}

}  // namespace game
