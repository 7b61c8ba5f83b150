#pragma once

#include "engine/render/Renderer.h"
#include "foundation/Prelude.h"

namespace game {

// Base of everything that stands on the battlefield. It has a logical position, x along the field, y above the ground
// and z into the picture, and every frame it turns that into a place on the screen and a draw order.
// Template fields: "offsetY", "scale".
class ObjectBase : public Component {
public:
    static constexpr float DEPTH_RATIO = 0.3f;      // the rise on screen for each unit of depth
    static constexpr float kGroundY = -3.2400002f;  // where the front edge of the field is drawn

    float x = 0;
    float y = 0;
    float z = 0;
    float offsetY = 0;
    float scale = 0.4f;
    Renderer* rdr = nullptr;  // OnCreate takes the first one on the node, if there is any

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnUpdate() override { UpdateTransform(); }

    virtual void SetScale(float customScale);
    virtual void ResetScale();
    virtual void SetPosition(float px, float py, float pz);
    void UpdateTransform();

    // The place on the ground, as (x, z).
    Vec2 GroundPoint() const { return {x, z}; }

    // Nearer things are drawn on top.
    static int OrderAtDepth(float depth) { return static_cast<int>(1000 - 100 * depth); }
};

}  // namespace game
