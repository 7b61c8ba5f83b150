/*
 * Takes a popup from concealed to shown to destroyed. Show puts it on the manager's stack and,
 * when it replaces others, waits for them to hide before Appear unlocks it and AnimateIn plays.
 * Hide locks it, ends its work and animates it out; Vanish then destroys it and tells the manager.
 * The wait, the entry and the exit share one task, animation_, so that a new phase can stop the
 * one before.
 */
#include "foundation/popups/BasePopup.h"

#include <ranges>

#include "engine/ui/widgets/Button.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/sound/SoundManager.h"

namespace game {
namespace {

using Animation = PopupSetup::Animation;

constexpr float kShowSeconds = 0.25f;
constexpr float kHideSeconds = 0.15f;
constexpr float kPoppedScale = 0.8f;

// Opaque early on, since what lies under a half-faded frame shows through it.
constexpr float kFadeLead = 2.5f;

}  // namespace

void PopupSetup::Configure(const Config& fields) {
    fields.ReadOptional("animation", animation);
    fields.ReadOptional("canCloseWithOverlay", canCloseWithOverlay);
}

void BasePopup::Prepare() {
    Get<Widget>("").concealed = true;
    if (const auto* setup = GetNode().Find<PopupSetup>()) {
        style_ = setup->animation;
        // Or-ed in, so a layout can allow closing by the overlay but can't take it back where the
        // popup's class has already allowed it.
        canCloseWithOverlay |= setup->canCloseWithOverlay;
    }
    if (GetNode().FindChild("btnClose")) OnTap("btnClose", [this] { Hide(); });
}

void BasePopup::Show(Action showCompletedCallback, bool overlay, Action hideCompletedCallback) {
    PopupManager& root = PopupManager::Instance();
    if (isShowed) {
        // The entry plays again and the first show callback runs again at its end; the arguments
        // of this call are dropped.
        root.Push(*this);
        return AnimateIn();
    }
    showCompletedCallback_ = std::move(showCompletedCallback);
    hideCompletedCallback_ = std::move(hideCompletedCallback);
    isShowed = true;
    hiding_ = false;
    animation_.Stop();

    float wait = 0;
    // A copy, because a popup without animation vanishes inside the loop, while the others are
    // still being visited.
    const std::vector<BasePopup*> replaced = overlay ? std::vector<BasePopup*>() : root.Stack();
    for (BasePopup* other : replaced | std::views::reverse) {
        if (other == this) continue;
        // The times add up: two animated popups give a wait of 0.3 s. Popups without animation add
        // nothing, and a total of 0 skips the delay.
        wait += other->HideSeconds();
        other->Hide();
    }
    root.Push(*this);
    if (wait == 0) return Appear();
    animation_ = engine::Delay(
        animationOwner_, wait, [this] { Appear(); }, Timing::Real);
}

void BasePopup::Appear() {
    auto& frame = Get<Widget>("");
    frame.concealed = frame.locked = false;
    SoundManager::Instance().HandlePopupOpen();
    AnimateIn();
    PopupManager::Instance().EvtPopupOpen.Raise(this);
}

void BasePopup::AnimateIn() {
    const auto complete = [this] { Call(Action(showCompletedCallback_)); };
    if (style_ == Animation::None) return complete();
    const auto pose = [this](float progress) {
        // A popping frame is opaque from progress 0.4 (0.4 * 2.5 = 1), which is 0.1 s into the
        // 0.25 s; a fading one takes the whole time.
        GetNode().alpha = std::min(progress * (style_ == Animation::Pop ? kFadeLead : 1), 1.0f);
        if (style_ != Animation::Pop) return;
        GetNode().scale = Vec2{std::lerp(kPoppedScale, 1.0f, Evaluate(Ease::OutBack, progress))};
    };
    pose(0);
    animation_.Stop();
    animation_ =
        Tween(animationOwner_, kShowSeconds, Timing::Real).Value(0, 1, pose).Eased(Ease::Linear).Then(complete);
}

void BasePopup::Hide() {
    if (!isShowed) return;
    // Cleared before anything else, so that a second Hide during the exit returns above and
    // doesn't start the exit again.
    isShowed = false;
    hiding_ = true;
    Get<Widget>("").locked = true;
    animation_.Stop();
    StopSequences();
    SoundManager::Instance().HandlePopupClose();
    if (style_ == Animation::None) return Vanish();

    PopupManager::Instance().FadeOverlay();
    animation_ = Tween(animationOwner_, kHideSeconds, Timing::Real)
                     .FadeTo(GetNode(), 0)
                     .ScaleTo(GetNode(), style_ == Animation::Pop ? kPoppedScale : 1)
                     .Eased(Ease::InQuad)
                     .Then([this] { Vanish(); });
}

void BasePopup::Hide(Action hideCompletedCallback) {
    // Stored ahead of the check in Hide(), so a call made while the popup is already on its way
    // out still replaces the callback that Vanish will run.
    hideCompletedCallback_ = std::move(hideCompletedCallback);
    BasePopup::Hide();
}

void BasePopup::StopSequences() {
    GetNode().EndSubtreeWork();
}

bool BasePopup::IsAtRest() const {
    return isShowed && !animation_.IsRunning() && GetNode().IsAtRest();
}

float BasePopup::HideSeconds() const {
    return style_ == Animation::None ? 0 : kHideSeconds;
}

// The overlay moves only after the close event and the callback, so that both still see a popup showing; either may
// open the next one, which the overlay then stands below.
void BasePopup::Vanish() {
    PopupManager& root = PopupManager::Instance();
    Destroy();  // off the stack: it holds handles, which read as empty from now on
    root.EvtPopupClose.Raise(this);
    Call(hideCompletedCallback_);
    root.ChangeTransparentOrder();
    root.ResetOrder();
}

void BasePopup::HandleCloseByOverlay(BasePopup* pop) {
    if (pop == this) Hide();
}

void BasePopup::ChangeSortOrder(int newSortOrder) {
    // -1 leaves the popup where it stands among its siblings.
    if (newSortOrder != -1) GetNode().SetSiblingIndex(newSortOrder);
}

void BasePopup::Queue(Action action) {
    InitAction = std::move(action);
    PopupManager::Instance().OderPopup(*this);
}

void BasePopup::ActivePopup() {
    Call(InitAction);
    Show();
}

}  // namespace game
