/*
 * Scales the node on each late update so that a painting of paintingSize covers the canvas of the
 * parent's widget; without such a widget the scale stays as it was.
 */
#include "home/ambience/PaintingFrame.h"

#include <algorithm>

#include "engine/ui/Widget.h"

namespace game {

void PaintingFrame::Configure(const Config& fields) {
    fields.Read("painting", paintingSize);
    if (paintingSize.x <= 0 || paintingSize.y <= 0) fields.Fail("the painting needs a size");
}

void PaintingFrame::OnLateUpdate() {
    const Node* parent = GetNode().Parent();
    const Widget* screen = parent ? parent->Find<Widget>() : nullptr;
    if (!screen) return;
    const Vec2 room = screen->CanvasRect().Size();
    if (room.x <= 0 || room.y <= 0) return;
    // The larger ratio wins: 2000x1000 on a 1000x1000 canvas gives max(0.5, 1) = 1, so the width
    // is cropped.
    GetNode().scale = Vec2{std::max(room.x / paintingSize.x, room.y / paintingSize.y)};
}

}  // namespace game
