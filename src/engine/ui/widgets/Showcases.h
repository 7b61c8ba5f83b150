#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace engine {

// Shows the Skeleton on its own node, standing on its bottom edge and moving in real time.
class FigureShowcase : public Widget {
public:
    float zoom = 0;  // canvas pixels to one of the rig's; 0 to make the figure fit
    bool flipped = false;

    // Where the figure stands in its box at rest, as last laid out; empty when it shows none.
    Rect FigureArea() const;

    void Read(Attributes& attributes) override;
    void Draw(Brush& brush) override;

private:
    // From the rig's space to the box's, if the figure shows.
    std::optional<Transform> RigPlace() const;
};

// Shows a template of the field, such as a particle effect, at the size at which it was drawn.
class EffectShowcase : public Widget {
public:
    void Read(Attributes& attributes) override;
    void Draw(Brush& brush) override;
};

}  // namespace engine
