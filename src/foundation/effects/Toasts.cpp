/*
 * Shows short messages in two ways: one rises and gives its node back, the other stays in place
 * and is only hidden.
 */
#include "foundation/effects/Toasts.h"

namespace game {
namespace {

constexpr float kToastSeconds = 0.5f;
constexpr float kRise = 30;

}  // namespace

void MessegerUI::ShowMess(std::string mess) {
    SetText("message", std::move(mess));
    Tween(*this, kToastSeconds, Timing::Real).MoveYTo(GetNode(), GetNode().position.y + kRise).Then([this] { Hide(); });
}

void MessegerUI::Hide() {
    SetText("message", "");
    Despawn(GetNode());
}

void MyToast::ShowMess(std::string mess) {
    SetText("message", std::move(mess));
    SetVisible("", true);
    // Otherwise the timer of an earlier message would clear this one before its 0.5 s are up.
    hiding_.Stop();
    hiding_ = Delay(kToastSeconds, [this] {
        SetText("message", "");
        SetVisible("", false);
    });
}

}  // namespace game
