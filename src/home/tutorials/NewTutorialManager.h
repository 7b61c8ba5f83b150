#pragma once

#include <string>

#include "battle/BattleTypes.h"
#include "foundation/SingletonView.h"

namespace engine {
class Widget;
}

namespace game {

// What the battle tutorials show: a message board and three pointing hands. It all moves on game time.
class NewTutorialManager : public SingletonView<NewTutorialManager> {
public:
    static constexpr float kBoardSeconds = 0.6f;    // the board's entrance; a hand follows it
    static constexpr float kLingerSeconds = 0.25f;  // how long the board stays once the player has obeyed it

    // The next order that is given unblocks them again.
    static void BlockAllOrders();
    static void UnblockAllOrders();

    void ShowBlockActionsMask() const { SetVisible("blockActionsMask", true); }
    void HideBlockActionsMask() const { SetVisible("blockActionsMask", false); }

    // The left hand points at a train button and the right hand at an order button, wherever the window puts them.
    void UpdateHandLeftPos(UnitType type) { leftTarget_ = type; }
    void UpdateHandRightPos(GlobalOrder order) { rightTarget_ = order; }
    void ShowHandLeft() const { SetVisible("handLeft", true); }
    void HideHandLeft() const { SetVisible("handLeft", false); }
    void ShowHandRight() const { SetVisible("handRight", true); }
    void HideHandRight() const { SetVisible("handRight", false); }
    void ShowHandSwipe() const { SetVisible("handSwipe", true); }
    void HideHandSwipe() const { SetVisible("handSwipe", false); }

    // Calls for an order: its sound plays, the right hand points at its button, and the button responds.
    void AskForOrder(GlobalOrder order);

    void UpdateTutorialBoardMessageContent(std::string content) const;
    void ShowTutorialBoardMessage(std::string content);
    void HideTutorialBoardMessage();

    // Draws the eye to the board after a refused tap.
    void MentionTutorialBoardMessage();

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Node* tutorialBoardMessage = nullptr;
    Widget* handLeft = nullptr;
    Widget* handRight = nullptr;
    UnitType leftTarget_ = UnitType::MINER;
    GlobalOrder rightTarget_ = GlobalOrder::ATTACK;
    Task boardMotion_;
};

}  // namespace game
