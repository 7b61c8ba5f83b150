#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {

class Attributes;
struct Brush;

// How wide or how high a widget is.
struct Length {
    enum class Kind { Pixels, Fill, Fit };

    Length(float canvasPixels) : pixels(canvasPixels) {}
    Length(Kind lengthKind) : kind(lengthKind) {}

    Kind kind = Kind::Pixels;
    float pixels = 0;
};

// Room along the four sides of a rectangle.
struct Edges {
    Vec2 low{0};   // left and bottom
    Vec2 high{0};  // right and top

    Vec2 Sum() const { return low + high; }
    Rect Shrink(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
};

// Whether a widget's children stand where their anchors put them or follow one another.
enum class Flow { Free, Row, Column, Grid };

// Looping motion. It changes only how a widget is drawn, so it does not get in the way of tweens or taps.
struct Decoration {
    float pulse = 0;   // share by which it swells
    float spin = 0;    // degrees a second, clockwise
    float bob = 0;     // pixels up and down
    float sway = 0;    // degrees to either side
    float period = 1;  // seconds of one pulse, bob or sway

    Transform At(double seconds) const;
};

// A rectangle of the user interface; a node has at most one. The layout decides where it stands, and the node's
// position is an offset from there, so tweens move, scale and fade widgets as they do any node. A widget's world
// coordinates are canvas pixels from the middle of the screen, y up, and are the same on every canvas.
class Widget : public Component {
public:
    Vec2 anchor{0.5f};  // the point of the parent that it hangs on: (0, 0) is bottom left, (1, 1) top right
    Vec2 pivot{0.5f};   // the point of its own that hangs there
    Vec2 hinge{0.5f};   // the point of its own that it turns and scales about, and where its node is
    Length width = Length::Kind::Fill;
    Length height = Length::Kind::Fill;
    Vec2 minSize{0};
    Vec2 maxSize{1e6f};
    Edges margin;
    bool floats = false;  // stands by its anchor even inside a row, column or grid

    Flow flow = Flow::Free;
    Edges padding;
    Vec2 gap{0};
    Vec2 align{0.5f};  // where the flowing children gather
    int columns = 0;   // of a grid; 0 for as many as there is room for

    bool clips = false;      // children are cut off at its edges
    bool blocks = false;     // taps stop here, however transparent it is
    bool ghost = false;      // taps pass through it and all that it holds
    bool locked = false;     // the controls in it do not respond, though they look as ever
    bool concealed = false;  // active, but neither drawn nor hit
    bool greyed = false;     // it and all that it holds are drawn without colour
    Decoration decoration;

    void SetSize(Vec2 size) { width = size.x, height = size.y; }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    bool IsVisible() const { return GetNode().IsActive(); }

    // These bring the layout up to date first.
    Vec2 Size() const;
    Rect CanvasRect() const;
    Vec2 CanvasPosition() const;
    void SetCanvasPosition(Vec2 canvasPoint);

    // Becomes the last child of `parent` without moving on the screen: the way to lift a button over a mask.
    void MoveUnder(Node& parent);

    // The rest is for the toolkit and for new kinds of widget.

    // Its rectangle around its node, as last laid out.
    const Rect& Box() const { return box_; }
    void SetBox(const Rect& box) { box_ = box; }

    // What its children are cut off to, when it clips: the box less the rim of its background.
    Rect ClipArea() const;

    // Takes its settings from a layout's element, whose children already exist.
    virtual void Read(Attributes& attributes);

    // The room that its own picture or text asks for, at a given width once that is settled.
    virtual Vec2 ContentSize(std::optional<float> /*atWidth*/) const { return Vec2{0}; }

    // The rectangle that its children are laid out in.
    virtual Rect ChildArea() { return padding.Shrink(box_); }

    virtual void Draw(Brush& /*brush*/) {}
    virtual void DrawOverChildren(Brush& /*brush*/) {}

    // What is added to its node's transform for drawing alone.
    virtual Transform Flourish() const;
    virtual bool LooksGrey() const { return greyed; }

private:
    Rect box_;
};

}  // namespace engine
