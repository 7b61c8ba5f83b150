#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

namespace engine {

// Something that a player reads, a text, a bar, a figure or a picture, that another thing drawn over it hides in
// part. Parts of one small group, such as a badge on its button or the stars on a level's medallion, lie where they do
// by design, so only what lies over it from elsewhere counts. Rectangles are in canvas pixels.
struct Covering {
    const Node* shown;  // a widget's node, or the node of a renderer of the field that is marked as a reading
    const Widget* over;
    Rect overlap;
};

// On the field's readings and on `canvases`, which are laid out and listed lowest first.
std::vector<Covering> FindCoverings(const std::vector<Canvas*>& canvases);

}  // namespace engine
