#include "home/tutorials/NewTutorialManager.h"

#include "battle/army/PlayerControl.h"
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/hud/TrainButton.h"
#include "engine/ui/widgets/Button.h"
#include "home/tutorials/PointingHand.h"

namespace game {
namespace {

constexpr float kHideSeconds = 0.4f;
constexpr float kMentionSeconds = 0.1f;
constexpr float kMentionScale = 1.1f;

}  // namespace

void NewTutorialManager::OnCreate() {
    tutorialBoardMessage = &Child("tutorialBoardMessage");
    handLeft = &Get<Widget>("handLeft");
    handRight = &Get<Widget>("handRight");
}

void NewTutorialManager::OnLateUpdate() {
    const GameUIManager& hud = GameUIManager::Instance();
    if (handLeft->IsVisible()) {
        // While the power-ups take the bar, the way to the train button is the switch.
        const TrainButton& button = hud.TrainButtonOf(leftTarget_);
        PointAt(*handLeft, button.IsActive() ? button.Get<Widget>("") : hud.Get<Widget>("btnSwicth"));
    }
    if (handRight->IsVisible()) PointAt(*handRight, hud.OrderButton(rightTarget_));
    // The order board of a unit picked out opens over the orders, where the hand would lie over its own buttons: the
    // hand waits unseen until the board closes, and the order that it asks for stays lit beneath.
    handRight->GetNode().alpha = hud.IsVisible("orderBoard/content") ? 0 : 1;
}

void NewTutorialManager::BlockAllOrders() {
    GameUIManager::Instance().EnableOrderButtons(false);
}

void NewTutorialManager::UnblockAllOrders() {
    GameUIManager::Instance().EnableOrderButtons(true);
}

void NewTutorialManager::AskForOrder(GlobalOrder order) {
    PlayerControl::PlayOrderSound(order);
    UpdateHandRightPos(order);
    ShowHandRight();
    GameUIManager::Instance().OrderButton(order).SetEnabled(true);
}

void NewTutorialManager::UpdateTutorialBoardMessageContent(std::string content) const {
    SetText("tutorialBoardMessage", std::move(content));
}

void NewTutorialManager::ShowTutorialBoardMessage(std::string content) {
    UpdateTutorialBoardMessageContent(std::move(content));
    tutorialBoardMessage->scale = Vec2{0};
    tutorialBoardMessage->SetActive(true);
    boardMotion_.Stop();
    boardMotion_ = Tween(*this, kBoardSeconds).ScaleTo(*tutorialBoardMessage, 1).Eased(Ease::OutBounce);
}

void NewTutorialManager::HideTutorialBoardMessage() {
    boardMotion_.Stop();
    boardMotion_ = Tween(*this, kHideSeconds).ScaleTo(*tutorialBoardMessage, 0).Eased(Ease::InBack).Then([this] {
        tutorialBoardMessage->SetActive(false);
    });
}

void NewTutorialManager::MentionTutorialBoardMessage() {
    if (!tutorialBoardMessage->IsActive() || boardMotion_.IsRunning()) return;
    boardMotion_ = Tween(*this, kMentionSeconds).ScaleTo(*tutorialBoardMessage, kMentionScale).Yoyo(4);
}

}  // namespace game
