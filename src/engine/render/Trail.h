#pragma once

#include <deque>

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace engine {

// A tapering ribbon along the way that its node has just come, on the field.
// Template fields: "sprite" (its right end is the head), "width", "seconds", "blend", and those of a Renderer.
class Trail : public Renderer {
public:
    bool emitting = true;

    void Configure(const Config& fields) override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Draw(Painter& painter, const Transform& place, Color tint) override;

    void Clear() { points_.clear(); }

private:
    struct Point {
        Vec2 position;
        double time;
    };

    const Sprite* sprite_ = nullptr;
    float width_ = 0.1f;
    float seconds_ = 0.2f;
    Blend blend_ = Blend::Normal;
    std::deque<Point> points_;  // oldest first
};

}  // namespace engine
