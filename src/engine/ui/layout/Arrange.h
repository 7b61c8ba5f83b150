#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Canvas;

// Gives every shown widget of a canvas its size and its node's home. The result follows from the tree alone, so this
// can be run whenever, and only when, someone needs it.
void LayOut(Canvas& canvas);

// Lays out the canvas that `node` is on, and the way down to `node` even where that is hidden.
void LayOutAround(Node& node);

// The room that the children of `widget` ask for, without its padding, when they are given `width`.
float ChildrenWidth(const Widget& widget);
float ChildrenHeight(const Widget& widget, float width);

}  // namespace engine
