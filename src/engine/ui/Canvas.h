#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Widget.h"

namespace engine {

// The top of a tree of widgets, as large as the screen. Canvases are drawn by rising order and hit by falling order;
// one that stands inside another still covers the whole screen and keeps its own order.
class Canvas : public Widget {
public:
    int order = 0;

    void OnCreate() override;
    void Read(Attributes& attributes) override;
};

// The reference area always fits on the screen; the canvas grows beyond it on one axis.
constexpr Vec2 kReferenceSize{1920, 1080};
Vec2 CanvasSize();
Transform CanvasView();  // from the canvas to the screen

// Screen points are the window's pixels, from its top left corner; world points are the camera's.
Vec2 ScreenToCanvas(Vec2 screenPoint);
Vec2 CanvasToScreen(Vec2 canvasPoint);
Vec2 WorldToCanvas(Vec2 worldPoint);
Vec2 CanvasToWorld(Vec2 canvasPoint);
Transform FieldToCanvas();

// Where a renderer of the field draws on the canvas through the camera; empty where that is not known.
Rect CanvasAreaOf(const Renderer& renderer);

}  // namespace engine
