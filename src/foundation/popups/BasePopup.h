#pragma once

#include <string_view>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// What a popup's layout says about it: <Window overlayCloses="true" animation="Fade">.
class PopupSetup : public Component {
public:
    enum class Animation { Pop, Fade, None };

    void Configure(const Config& fields) override;

    Animation animation = Animation::Pop;
    bool canCloseWithOverlay = false;
};

// Base of every popup. It is unseen until it is shown and is destroyed once it has hidden; it animates and takes taps
// on real time. A button named "btnClose" calls Hide() unless it is bound to something else.
class BasePopup : public View {
public:
    // Opens the popup over the others, or, without `overlay`, in their place. Showing a shown popup brings it to the
    // front and keeps its first callbacks. Neither callback runs once the popup is gone by other means.
    void Show(Action showCompletedCallback = {}, bool overlay = true, Action hideCompletedCallback = {});

    // Ends the popup's own work first (StopSequences), then plays the hide animation.
    virtual void Hide();

    // Closes without the steps that a subclass adds to Hide(). The callback runs when the popup is gone, so it must
    // not reach for its widgets.
    void Hide(Action hideCompletedCallback);

    virtual void HandleCloseByOverlay(BasePopup* pop);

    // The player has chosen: every routine, tween and delayed call of the popup and of what is on it ends, so that
    // no later step of them shows, grants, hides or sets anything. Hide() does it first; a choice that keeps the
    // popup up a while longer calls it before it starts what follows the choice. The popup's own coming in goes on,
    // since a popup takes taps while it is still coming in.
    void StopSequences();

    bool IsShowed() const { return isShowed; }

    // Shown, with its coming in over and every sequence of its own and of what is on it ended (Node::IsAtRest).
    bool IsAtRest() const;
    bool IsHiding() const { return hiding_; }
    int SortOrder() const { return GetNode().SiblingIndex(); }
    void ChangeSortOrder(int newSortOrder);

    // Shows the popup, after `action`, as soon as no other is open.
    void Queue(Action action);
    void ActivePopup();

    // Calls `action` after `delay` seconds of real time, unless the popup is gone by then.
    Task RunMethod(float delay, Action action) const { return Delay(delay, std::move(action), Timing::Real); }

    bool canCloseWithOverlay = false;

private:
    friend class PopupManager;

    void Prepare();
    void Appear();
    void AnimateIn();
    void Vanish();
    float HideSeconds() const;

    bool isShowed = false;
    bool hiding_ = false;
    PopupSetup::Animation style_ = PopupSetup::Animation::None;
    Action showCompletedCallback_;
    Action hideCompletedCallback_;
    Action InitAction;
    Owner animationOwner_;  // of the show and hide animations, so that a choice does not end them
    Task animation_;
};

}  // namespace game
