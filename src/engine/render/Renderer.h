#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

// Where the stage draws a renderer.
enum class Layer {
    Field,   // through the camera, under the interface
    Screen,  // over the interface, in a view that is kScreenLayerHeight units high with its origin in the middle
    Widget,  // nowhere: a widget draws it, by calling Draw
};

constexpr float kScreenLayerHeight = 10.8f;

// Base of the components that show something at their node. Higher sorting orders are drawn on top, and equal ones
// in the order in which they were enabled. Template fields: "order", "color", "layer", "visible", "reading".
class Renderer : public Component {
public:
    int sortingOrder = 0;
    Color color;
    Layer layer = Layer::Field;
    bool visible = true;
    bool reading = false;  // a player reads it, such as a statue's health, so the interface must leave it in sight

    void Configure(const Config& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // `place` leads from the node's space, in world units, to the painter's view. `tint` is `color` with the node's
    // alpha. A widget, whose unit is the pixel, scales its own transform by kPixelsPerUnit.
    virtual void Draw(Painter& painter, const Transform& place, Color tint) = 0;

    // Where it draws in its node's space, in world units; empty where that is not known.
    virtual Rect Area() const { return {}; }
};

// From the pixels of a sprite or rig to world units.
constexpr Transform kFromPixels{{1 / kPixelsPerUnit, 0}, {0, 1 / kPixelsPerUnit}, {0, 0}};

}  // namespace engine
