#include "engine/ui/PointerRouter.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Arrange.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/ScrollView.h"

namespace engine {
namespace {

// How far a finger may wander, in canvas pixels, before it means to scroll.
constexpr float kDragThreshold = 16;

}  // namespace

void PointerRouter::Route(const Pointer& pointer) {
    if (pointer.began) gestures_[pointer.id] = Begin(pointer);
    const auto gesture = gestures_.find(pointer.id);
    if (gesture == gestures_.end()) return;
    EndPressIfScrolled(gesture->second);
    EndPressIfLaidOutElsewhere(gesture->second);
    Move(gesture->second, pointer);
    if (pointer.ended) End(gestures_.extract(gesture).mapped(), pointer);
}

PointerRouter::Gesture PointerRouter::Begin(const Pointer& pointer) {
    Gesture gesture{.lastPoint = ScreenToCanvas(pointer.pressPosition)};
    const Widget* hit = The<Ui>().WidgetAt(pointer.pressPosition);
    if (!hit) return gesture;

    for (ScrollView* view : ScrollView::Around(hit->GetNode())) {
        view->Grab();
        gesture.around.emplace_back(view);
    }
    gesture.scrollsAtPress = ScrollsAround(gesture);
    if (Control* control = Control::Behind(hit); control && control->Responds()) {
        gesture.control = control;
        gesture.laidOutAtPress = LaidOutPlaces(*control);
        gesture.heldFrame = control->GetNode().WorldTransform();
        control->OnPress(gesture.lastPoint);
    }
    return gesture;
}

void PointerRouter::Move(Gesture& gesture, const Pointer& pointer) {
    const Vec2 point = ScreenToCanvas(pointer.position);
    const Vec2 step = point - std::exchange(gesture.lastPoint, point);
    if (step == Vec2{0}) return;
    if (gesture.dragged) return gesture.dragged->DragBy(step);
    if (gesture.control && gesture.control->KeepsDrags()) return gesture.control->OnDrag(point);

    const Vec2 travelled = point - ScreenToCanvas(pointer.pressPosition);
    for (const Handle<ScrollView>& view : gesture.around) {
        if (!view || !view->CanMove() || std::abs(travelled[view->Axis()]) < kDragThreshold) continue;
        gesture.dragged = view;
        view->DragBy(step);
        return EndPressWithoutTap(gesture);
    }
}

void PointerRouter::End(const Gesture& gesture, const Pointer& pointer) {
    for (const Handle<ScrollView>& view : gesture.around) {
        if (view) view->LetGo();
    }
    // Something may have opened over the control while it was held.
    if (Control* control = gesture.control.Get()) {
        const Vec2 release = ReleaseOnControl(gesture, *control, pointer);
        control->OnRelease(control->Responds() && Control::Behind(The<Ui>().WidgetAt(release)) == control);
    }
}

unsigned PointerRouter::ScrollsAround(const Gesture& gesture) {
    unsigned scrolls = 0;
    for (const Handle<ScrollView>& view : gesture.around) scrolls += view ? view->Moves() : 0;
    return scrolls;
}

void PointerRouter::EndPressIfScrolled(Gesture& gesture) {
    if (gesture.control && ScrollsAround(gesture) != gesture.scrollsAtPress) EndPressWithoutTap(gesture);
}

// The layout gives each node its home and tweens move it from there, so the homes from the control up to its canvas
// change with the layout alone.
std::vector<Vec2> PointerRouter::LaidOutPlaces(const Control& control) {
    LayOutAround(control.GetNode());
    std::vector<Vec2> homes;
    for (const Node* node = &control.GetNode(); node && !node->Find<Canvas>(); node = node->Parent()) {
        homes.push_back(node->home);
    }
    return homes;
}

void PointerRouter::EndPressIfLaidOutElsewhere(Gesture& gesture) {
    if (gesture.control && LaidOutPlaces(*gesture.control) != gesture.laidOutAtPress) EndPressWithoutTap(gesture);
}

void PointerRouter::EndPressWithoutTap(Gesture& gesture) {
    if (const Handle<Control> control = std::exchange(gesture.control, {})) control->OnRelease(false);
}

// A control may move under a finger that holds still, as the buttons of a popup do while it grows in: the release
// is judged where it lies on the control, not where the control has gone. A finger that slid off still misses, and
// a list that scrolled or a layout that moved the control has ended the press before this.
Vec2 PointerRouter::ReleaseOnControl(const Gesture& gesture, const Control& control, const Pointer& pointer) {
    const Vec2 onControl = gesture.heldFrame.Inverse() * ScreenToCanvas(pointer.position);
    return CanvasToScreen(control.GetNode().WorldTransform() * onControl);
}

}  // namespace engine
