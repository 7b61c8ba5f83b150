#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic camera that looks at its node's place. Screen points are pixels from the top left.
// Template fields: "halfHeight", "background".
class Camera : public Component {
public:
    static constexpr float kDefaultHalfHeight = 5.4f;

    float halfHeight = kDefaultHalfHeight;
    Color background{0, 0, 0, 1};
    Rect viewport{Vec2{0}, Vec2{1}};  // the share of the screen that it fills, from the bottom left

    // The camera that was enabled last, if it is still active.
    static Camera* Main();

    void Configure(const Config& fields) override;
    void OnEnable() override;

    float HalfWidth() const;
    Rect VisibleArea() const;
    Transform View() const;  // from the world to the screen
    Vec2 WorldToScreen(Vec2 point) const { return View() * point; }
    Vec2 ScreenToWorld(Vec2 pixel) const { return View().Inverse() * pixel; }
};

// The main camera's view, or that of a default camera at the origin in a scene that has none.
Transform FieldView();

// From the screen layer to the screen.
Transform ScreenLayerView();

}  // namespace engine
