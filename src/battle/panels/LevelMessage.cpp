/*
 * Opens and closes the adviser's message and handles its confirm button. The box opens with the
 * button locked, and AllowConfirm has to be called before it can be tapped. A tap resumes the
 * battle at once, then hides the message and informs Lessons at the peak of the button's bounce.
 */
#include "battle/panels/LevelMessage.h"

#include "battle/GameManager.h"
#include "battle/camera/ScreenMngr.h"
#include "battle/flow/Context.h"
#include "battle/flow/Lessons.h"
#include "battle_ui/hud/GameUIManager.h"
#include "engine/ui/Widget.h"
#include "foundation/analytics/GlobalEventManager.h"

namespace game {

namespace {
constexpr float kOpenSeconds = 0.35f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kBounceSeconds = 0.15f;
constexpr float kClickSize = 1.2f;
constexpr float kConfirmSize = 1.1f;
}  // namespace

void LevelMessage::Open(std::string text) {
    // A close that is still shrinking the box would otherwise go on and make the node inactive
    // after it was opened again.
    motion_.Stop();
    SetText("tvMessage", std::move(text));
    Get<Widget>("btnUnderstood").locked = true;
    GetNode().SetActive(true);
    GetNode().scale = Vec2{0};
    motion_ = Tween(*this, kOpenSeconds, Timing::Real).ScaleTo(GetNode(), 1).Eased(Ease::OutBack);
}

void LevelMessage::AllowConfirm() {
    Get<Widget>("btnUnderstood").locked = false;
}

void LevelMessage::Close() {
    motion_.Stop();
    Get<Widget>("btnUnderstood").locked = true;
    // The node goes inactive only after the shrinking ends, or the motion would not be seen.
    motion_ = Tween(*this, kCloseSeconds, Timing::Real).ScaleTo(GetNode(), 0).Eased(Ease::InBack).Then([this] {
        GetNode().SetActive(false);
    });
}

void LevelMessage::ShowSpeaker(int id) const {
    int number = 0;
    // The count rises before the comparison, so the first child is 1. An id that matches no child
    // hides all portraits.
    for (const auto& portrait : Child("speakers").Children()) portrait->SetActive(++number == id);
}

void butttonScale::OnCreate() {
    OnTap("", [this] { OnClickMessInGame(); });
}

void butttonScale::OnClick() {
    Bounce(kClickSize, {});
}

void butttonScale::HandleOnClick() {
    GameManager::Instance().ContinueGame();
    GameUIManager::Instance().HideLevelMessage();
}

void butttonScale::OnClickMessInGame() {
    Get<Widget>("").locked = true;  // a second tap during the bounce would start a lesson twice
    GlobalEventManager::Instance().Send("level_understood");
    GameManager::Instance().ContinueGame();
    if (InEndless()) ScreenMngr::Instance().PlusSize();
    Bounce(kConfirmSize, [] {
        GameUIManager::Instance().HideLevelMessage();
        Lessons::OnLevelMessageConfirmed();
    });
}

void butttonScale::Bounce(float size, Action atLargest) {
    // The action is moved into the callback because Bounce returns long before the button reaches
    // its largest size.
    Tween(*this, kBounceSeconds, Timing::Real).ScaleTo(GetNode(), size).Then([this, atLargest = std::move(atLargest)] {
        Tween(*this, kBounceSeconds, Timing::Real).ScaleTo(GetNode(), 1);
        Call(atLargest);
    });
}

}  // namespace game
