/*
 * Converts points between the field, the screen and the canvas, whose scale follows the window's
 * size. CanvasView and the camera's FieldView both lead to the screen, so the other conversions
 * are made from these two and their inverses.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Attributes.h"

namespace engine {
namespace {

Vec2 ScreenSize() {
    // A window without any size would otherwise give a scale of zero, by which CanvasSize divides.
    return glm::max(The<Screen>().size, 1.0f);
}

float ScreenPixelsPerCanvasPixel() {
    const Vec2 ratio = ScreenSize() / kReferenceSize;
    // The smaller ratio fits both axes: a screen of 1280 by 960 gives min(0.667, 0.889), so the
    // canvas is 1920 by 1440.
    return std::min(ratio.x, ratio.y);
}

}  // namespace

void Canvas::OnCreate() {
    The<Ui>().Add(*this);
}

void Canvas::Read(Attributes& attributes) {
    Widget::Read(attributes);
    attributes.Read("order", order);
}

Vec2 CanvasSize() {
    return ScreenSize() / ScreenPixelsPerCanvasPixel();
}

Transform CanvasView() {
    return CentredView(ScreenSize(), ScreenPixelsPerCanvasPixel());
}

Vec2 ScreenToCanvas(Vec2 screenPoint) {
    return CanvasView().Inverse() * screenPoint;
}

Vec2 CanvasToScreen(Vec2 canvasPoint) {
    return CanvasView() * canvasPoint;
}

Vec2 WorldToCanvas(Vec2 worldPoint) {
    return FieldToCanvas() * worldPoint;
}

Vec2 CanvasToWorld(Vec2 canvasPoint) {
    return FieldView().Inverse() * CanvasToScreen(canvasPoint);
}

Transform FieldToCanvas() {
    // The right-hand transform applies first: field to screen, then screen to canvas.
    return CanvasView().Inverse() * FieldView();
}

Rect CanvasAreaOf(const Renderer& renderer) {
    const Rect area = renderer.Area();
    return area.IsEmpty() ? Rect{} : (FieldToCanvas() * renderer.GetNode().WorldTransform()).Bounds(area);
}

}  // namespace engine
