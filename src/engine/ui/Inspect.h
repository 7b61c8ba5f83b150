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

// A text, bar, figure or picture that a widget drawn over it from elsewhere hides in part (see Covers.h).
struct CoveringReport {
    const Node* shown = nullptr;
    std::string path;  // of the widget, or of the field's node, that is covered
    std::string over;  // of the widget that covers it
    Rect overlap;
};

// Each that is covered, once, in drawing order. It draws small copies of the pictures that it meets the first time.
std::vector<CoveringReport> InspectCoverings();

// A renderer of the field that a player reads, such as a statue's figure or its health bar, that shows on the screen.
struct FieldReport {
    std::string path;
    Rect rect;  // all of it, in screen pixels, though some may lie beyond the screen's edges
};

// In drawing order.
std::vector<FieldReport> InspectField();

// Moves the scroll views around `widget`, if the player could, until it shows.
void ScrollIntoView(const Widget& widget);

}  // namespace engine
