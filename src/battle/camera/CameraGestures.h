#pragma once

#include <optional>

#include "foundation/Prelude.h"

namespace game {

// Reads the camera's gestures from the input: a drag that glides on after release, a pinch and the mouse wheel.
class CameraGestures {
public:
    static constexpr float CAMERA_DECELERATION = 100;

    // What the player asks for in one frame.
    struct Step {
        float pan = 0;  // in world units
        float zoom = 0;
        std::optional<Vec2> press;  // where a single finger has just come down, in pixels
    };

    // `vertical` pans along y, for a camera that climbs a map.
    Step Read(float unitsPerPixel, bool vertical = false);

    // Forgets the fingers and the glide, for the frames in which the camera does not listen.
    void Release() { *this = {}; }

private:
    float Glide(float seconds);

    bool _mouseDown = false;
    float _cameraSpeed = 0;
    std::optional<float> fingerDistance_;
};

}  // namespace game
