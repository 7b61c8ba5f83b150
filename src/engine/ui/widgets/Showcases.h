#pragma once

#include <optional>
#include <string>

#include "engine/anim/Figure.h"
#include "engine/ui/Widget.h"

namespace engine {

// Shows the Skeleton on its own node, standing on its bottom edge and moving in real time.
class FigureShowcase : public Widget {
public:
    float zoom = 0;  // canvas pixels to one of the rig's; 0 to make the figure fit
    bool flipped = false;
    // With a zoom: the figure is moved sideways, and drawn smaller if it must be, so that no pose of its clip crosses
    // the box's sides or top. A card that lists many dresses of one figure keeps each of them on the card this way,
    // however far a wing, a flag or a weapon reaches.
    bool contained = false;

    void Read(Attributes& attributes) override;
    void Draw(Brush& brush) override;

    // The rectangle around the figure in the pose that it is drawn in now, in canvas pixels: what a screen checks
    // against the frame that the figure has to stay inside. Empty when nothing is drawn.
    Rect CanvasBounds() const;

    // What of each piece is solid enough to hide what lies behind it, in the pose that it is drawn in now, in its box's
    // space as last laid out. None when nothing is drawn.
    std::vector<ShownPiece> SolidPieces() const;

private:
    // What was last measured of the figure's clip, and for which dress and clip.
    struct Reach {
        unsigned dressing = 0;
        std::string clip;
        Rect bounds;
    };

    // From the rig's space to the node's, with the feet on the bottom edge. None while nothing can be fitted.
    std::optional<Transform> FigurePlace() const;
    std::optional<Transform> ShownPlace() const;  // none while nothing is drawn
    Transform ContainedPlace(Vec2 facing) const;
    const Rect& ClipReach() const;

    mutable std::optional<Reach> reach_;
};

// Shows a template of the field, such as a particle effect, at the size at which it was drawn.
class EffectShowcase : public Widget {
public:
    void Read(Attributes& attributes) override;
    void Draw(Brush& brush) override;
};

}  // namespace engine
