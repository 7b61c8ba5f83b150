/*
 * Teaches two orders with two masked panels, whose buttons give the order in the player's place
 * and then show the real order button. Step1 stops play until its tap. HandleEnemyHit starts a
 * delay, after which the enemy is put on defence under a special AI type; the defend tap puts the
 * normal type back.
 */
#include "home/older/tutorials/TutorialRetreat.h"

#include "battle/army/PlayerControl.h"
#include "battle/enemy/EnemyControl.h"

namespace game {
namespace {

constexpr int kSteps = 2;

}  // namespace

void TutorialRetreat::OnCreate() {
    OnTap("step1/btnRetreat", [this] { HandelOnClickStep1(); });
    OnTap("step2/btnDefend", [this] { HandelOnClickStep2(); });
    ShowPanel(0);
}

void TutorialRetreat::ShowPanel(int step) const {
    ShowStep(step, kSteps);
    // Step 0 stands for no panel, so it takes the mask away too.
    SetVisible("mask", step != 0);
}

void TutorialRetreat::Step1() {
    ShowPanel(1);
    SetPlaying(false);
}

void TutorialRetreat::HandelOnClickStep1() {
    PlayerControl::Instance().SetGlobalOrderRetreat(false);
    ShowPanel(0);
    SetPlaying(true);
    ShowOrderButton(GlobalOrder::RETREAT, true);
}

void TutorialRetreat::HandleEnemyHit() {
    hold_ = Delay(kEnemyHoldSeconds, [this] { SuportEnemyhit(); });
}

void TutorialRetreat::SuportEnemyhit() {
    EnemyControl& enemy = EnemyControl::Instance();
    enemy.aiType = AIType::DEBUG_MIMIC;
    enemy.SetGlobalOrder(GlobalOrder::DEFEND);
    // Play is not stopped for this panel, unlike in Step1.
    ShowPanel(2);
}

void TutorialRetreat::HandelOnClickStep2() {
    PlayerControl::Instance().SetGlobalOrderDefend(true);
    EnemyControl::Instance().aiType = AIType::NORMAL;
    ShowPanel(0);
    ShowOrderButton(GlobalOrder::DEFEND, true);
    SetFlag("unlockTut4", 1);
}

}  // namespace game
