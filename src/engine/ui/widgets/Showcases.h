#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// Shows the Skeleton on its own node, standing on its bottom edge and moving in real time.
class FigureShowcase : public Widget {
public:
    float zoom = 0;  // canvas pixels to one of the rig's; 0 to make the figure fit
    bool flipped = false;

    void Read(Attributes& attributes) override;
    void Draw(Brush& brush) override;
};

// Shows a template of the field, such as a particle effect, at the size at which it was drawn.
class EffectShowcase : public Widget {
public:
    void Read(Attributes& attributes) override;
    void Draw(Brush& brush) override;
};

}  // namespace engine
