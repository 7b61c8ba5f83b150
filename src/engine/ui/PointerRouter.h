#pragma once

#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class Control;
class ScrollView;

// Follows each finger from its press to its release, on behalf of the control or the scroll view that it began on.
class PointerRouter {
public:
    void Route(const Pointer& pointer);

private:
    struct Gesture {
        Handle<Control> control;
        std::vector<Handle<ScrollView>> around;  // innermost first
        Handle<ScrollView> dragged;
        Vec2 lastPoint{0};
        Transform heldFrame;               // the control's place on the canvas when it was pressed
        std::vector<Vec2> laidOutAtPress;  // where the layout had put the control and what holds it, by its press
        unsigned scrollsAtPress = 0;       // how often the lists around the control had scrolled by its press
    };

    static Gesture Begin(const Pointer& pointer);
    static void Move(Gesture& gesture, const Pointer& pointer);
    static void End(const Gesture& gesture, const Pointer& pointer);

    // A press is over once a list around its control scrolls, by whatever means: what lies under the finger then is
    // another part of the list.
    static unsigned ScrollsAround(const Gesture& gesture);
    static void EndPressIfScrolled(Gesture& gesture);

    // So is a press whose control its container has put elsewhere: a row that closes up, a list, any new layout. The
    // control's own motion, a tween on it or on what holds it, as a popup grows or slides in, does not end it.
    static std::vector<Vec2> LaidOutPlaces(const Control& control);
    static void EndPressIfLaidOutElsewhere(Gesture& gesture);

    // The control hears that the finger has gone, and the rest of the gesture is the lists' alone.
    static void EndPressWithoutTap(Gesture& gesture);

    // Where the finger lifts, carried along with the control's own motion since it was pressed.
    static Vec2 ReleaseOnControl(const Gesture& gesture, const Control& control, const Pointer& pointer);

    std::map<int, Gesture> gestures_;
};

}  // namespace engine
