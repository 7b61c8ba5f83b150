/*
 * Works out the transforms that take the world and the screen layer to screen pixels. A camera
 * becomes the main one when it is enabled, and FieldView uses it as long as it is active. Zoom
 * follows from the height alone, so a wider screen shows more at the sides.
 */
#include "engine/render/Camera.h"

#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct MainCamera {
    Handle<Camera> camera;
};

Transform ViewOfHeight(float units) {
    const Vec2 screen = The<Screen>().size;
    // The scale is in pixels per unit: a screen 1080 pixels high that shows 10.8 units gets 100.
    return CentredView(screen, screen.y / units);
}

}  // namespace

Camera* Camera::Main() {
    Camera* camera = The<MainCamera>().camera.Get();
    // When the main camera is inactive, no other active one steps in; one has to be enabled to
    // take the role.
    return camera && camera->IsActive() ? camera : nullptr;
}

void Camera::Configure(const Config& fields) {
    fields.ReadOptional("halfHeight", halfHeight);
    fields.ReadOptional("background", background);
}

void Camera::OnEnable() {
    The<MainCamera>().camera = this;
}

float Camera::HalfWidth() const {
    const Vec2 pixels = The<Screen>().size * viewport.Size();
    // On a full screen of 1920 by 1080, a half height of 5.4 gives 5.4 * 1920 / 1080 = 9.6.
    return halfHeight * pixels.x / pixels.y;
}

Rect Camera::VisibleArea() const {
    return Rect::Around(GetNode().WorldPosition(), 2.0f * Vec2{HalfWidth(), halfHeight});
}

Transform Camera::View() const {
    const Vec2 screen = The<Screen>().size;
    Transform view = CentredView(screen, screen.y * viewport.Size().y / (2 * halfHeight), GetNode().WorldPosition());
    // The viewport counts upwards and pixels count downwards, hence the minus: the upper half of
    // the screen has its centre at 0.75, which moves the view by -270 on 1080 pixels.
    view.origin += (viewport.Centre() - 0.5f) * Vec2{screen.x, -screen.y};
    return view;
}

Transform FieldView() {
    const Camera* camera = Camera::Main();
    return camera ? camera->View() : ViewOfHeight(2 * Camera::kDefaultHalfHeight);
}

Transform ScreenLayerView() {
    return ViewOfHeight(kScreenLayerHeight);
}

}  // namespace engine
