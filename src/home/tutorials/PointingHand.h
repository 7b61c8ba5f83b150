#pragma once

#include "engine/ui/Widget.h"

namespace game {

// Puts the finger tip of a hand (the layout "hud/PointingHand") on the upper part of a control.
inline void PointAt(engine::Widget& hand, const engine::Widget& control) {
    const engine::Rect rect = control.CanvasRect();
    hand.SetCanvasPosition({rect.Centre().x, rect.max.y - rect.Size().y / 4});
}

}  // namespace game
