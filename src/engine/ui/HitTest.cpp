/*
 * Finds the topmost widget under a canvas point by walking canvases and children in the reverse of
 * drawing order.
 */
#include "engine/ui/HitTest.h"

#include <ranges>

namespace engine {
namespace {

// `place` leads from the node's space to the canvas.
Widget* HitBelow(const Node& node, const Transform& place, Vec2 point) {
    Widget* widget = node.Find<Widget>();
    const bool isFlat = node.scale.x == 0 || node.scale.y == 0;
    // A zero scale leaves the transform without an inverse, so such a node is dropped before
    // place.Inverse() is taken.
    if (isFlat || (widget && widget->ghost)) return nullptr;

    const bool inside = widget && widget->Box().Contains(place.Inverse() * point);
    if (widget && widget->clips && !inside) return nullptr;
    for (const auto& child : node.Children() | std::views::reverse) {
        if (!ShowsWithParent(*child)) continue;
        if (Widget* hit = HitBelow(*child, place * child->LocalTransform(), point)) return hit;
    }
    // The children were asked first, since they are drawn over it. A widget that does not block
    // lets the point fall through to whatever lies beneath.
    return inside && widget->blocks ? widget : nullptr;
}

}  // namespace

bool ShowsWithParent(const Node& node) {
    if (!node.IsActive()) return false;
    const Widget* widget = node.Find<Widget>();
    return !widget || (!widget->concealed && !dynamic_cast<const Canvas*>(widget));
}

Widget* HitTest(const std::vector<Canvas*>& canvases, Vec2 canvasPoint) {
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (Widget* hit = HitBelow(canvas->GetNode(), canvas->GetNode().WorldTransform(), canvasPoint)) return hit;
    }
    return nullptr;
}

}  // namespace engine
