#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

namespace engine {

// Whether `node` is drawn and hit along with its parent: it is active, not concealed, and no canvas of its own.
bool ShowsWithParent(const Node& node);

// The topmost widget that stops taps at a point of `canvases`, which are laid out and listed lowest first.
Widget* HitTest(const std::vector<Canvas*>& canvases, Vec2 canvasPoint);

}  // namespace engine
