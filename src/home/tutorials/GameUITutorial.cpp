/*
 * Darkens the HUD with four masks and leaves one control lit, with a hand on it. Each ShowButton
 * method prepares the HUD and passes its control to Spotlight, which stores it in lit_;
 * OnLateUpdate then fits the opening and the hand to it every frame. ResetSibling clears lit_,
 * which ends that tracking and closes the opening.
 */
#include "home/tutorials/GameUITutorial.h"

#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/hud/TrainButton.h"
#include "engine/ui/Widgets.h"
#include "home/tutorials/PointingHand.h"

namespace game {
namespace {

// The two lower masks share the bottom bar, and part around the control that is lit.
constexpr std::array kMasks{"maskHUD", "maskMiddle", "maskStat", "maskUnit"};

}  // namespace

void GameUITutorial::ResetSibling() {
    lit_ = nullptr;
    SetVisible("hand", false);
    // Back to filling the bar with no gap, since the last spotlight left fixed widths on both.
    Get<Widget>("maskUnit").width = Length::Kind::Fill;
    Get<Widget>("gap").width = 0;
}

void GameUITutorial::SetMaskOn() {
    ResetSibling();
    for (const char* mask : kMasks) SetVisible(mask, true);
}

void GameUITutorial::SetMaskOff() {
    ResetSibling();
    for (const char* mask : kMasks) SetVisible(mask, false);
}

void GameUITutorial::ShowButtonMiner() {
    const GameUIManager& hud = GameUIManager::Instance();
    hud.TrainButtonOf(UnitType::SWORD).DisableButton();
    hud.OrderButton(GlobalOrder::ATTACK).SetVisible(false);
    hud.SetVisible("buttonPause", false);
    Spotlight(hud.TrainButtonOf(UnitType::MINER).GetNode());
}

void GameUITutorial::ShowButtonSword() {
    Spotlight(GameUIManager::Instance().TrainButtonOf(UnitType::SWORD).GetNode());
}

void GameUITutorial::ShowButtonBooster() {
    GameUIManager::Instance().SetBoosterEnabled(true);
    Spotlight(GameUIManager::Instance().Child("btnSwicth"));
}

void GameUITutorial::ShowButtonAttack() {
    Spotlight(GameUIManager::Instance().OrderButton(GlobalOrder::ATTACK).GetNode());
}

void GameUITutorial::ShowListBooster() {
    GameUIManager::Instance().ShowBoosterBar(true);
    Spotlight(GameUIManager::Instance().Child("boosterLayout"));
}

// Covers only the bottom bar: all masks go on, then the upper two come off, and no control is lit.
void GameUITutorial::BlockUI() {
    SetMaskOn();
    SetVisible("maskHUD", false);
    SetVisible("maskMiddle", false);
    GameUIManager::Instance().SetVisible("buttonPause", false);
}

void GameUITutorial::Spotlight(Node& control) {
    // Has to run first, because it clears lit_ and hides the hand, both of which are set below.
    SetMaskOn();
    // The control may have been hidden earlier, as ShowButtonMiner does with the attack button.
    control.SetActive(true);
    lit_ = control;
    SetVisible("hand", true);
}

void GameUITutorial::OnLateUpdate() {
    if (!lit_) return;
    const Widget& control = lit_->Get<Widget>();
    const Rect hole = control.CanvasRect();
    // The control's rectangle is measured from the canvas centre, so half the width turns its left
    // edge into a distance from the canvas's left side. On a canvas 1280 wide, a control from -200
    // to -100 gives a mask of 440 and a gap of 100.
    Get<Widget>("maskUnit").width = CanvasSize().x / 2 + hole.min.x;
    Get<Widget>("gap").width = hole.Size().x;
    PointAt(Get<Widget>("hand"), control);
}

}  // namespace game
