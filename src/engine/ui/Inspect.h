#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

// A widget as a player finds it. Rectangles and points are in screen pixels.
struct WidgetReport {
    Widget* widget = nullptr;
    std::string path;  // the names from its canvas down, leaving out the nameless
    std::string text;  // of a label or a text field, or of the labels on a button; without tags
    Rect rect;
    bool isControl = false;
    bool inView = false;           // some of it is on the screen and not scrolled away
    bool clipped = false;          // its text does not fit
    bool dimmed = false;           // drawn without its full colours, as a control that is not available is
    std::string missingGlyphs;     // the characters of its text that its font lacks
    std::optional<Vec2> tapPoint;  // where a tap reaches it; empty unless it is a control, responding and not covered
};

// Every shown widget that has a name, a text or takes taps, in drawing order, those scrolled out of view included.
std::vector<WidgetReport> InspectWidgets();
WidgetReport Inspect(Widget& widget);

// Moves the scroll views around `widget`, if the player could, until it shows.
void ScrollIntoView(const Widget& widget);

}  // namespace engine
