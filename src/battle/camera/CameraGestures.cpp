/*
 * Turns the fingers and the wheel into one Step a frame. Two fingers zoom and drop any drag, a
 * single finger pans once its press proves to be off the HUD, and with no finger down the last
 * drag speed runs out in Glide.
 */
#include "battle/camera/CameraGestures.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace game {

namespace {
constexpr float kZoomPerPixel = 0.03f;
}

CameraGestures::Step CameraGestures::Read(float unitsPerPixel, bool vertical) {
    const Input& input = The<Input>();
    const std::vector<Pointer>& fingers = input.Pointers();
    Step step;
    if (input.Wheel() != 0 && !The<Ui>().IsOverWidget(input.Position())) step.zoom = -input.Wheel();

    if (fingers.size() >= 2) {
        const float distance = glm::distance(fingers[0].position, fingers[1].position);
        step.zoom += (fingerDistance_.value_or(distance) - distance) * kZoomPerPixel;
        Release();
        // Release clears this field as well, so the distance is stored after it. The next frame
        // measures against it: 200 to 210 pixels gives a zoom of -10 * 0.03 = -0.3.
        fingerDistance_ = distance;
        return step;
    }

    fingerDistance_.reset();
    const Pointer* finger = input.Primary();
    if (finger && finger->began) step.press = finger->position;
    if (!finger || finger->ended) {
        _mouseDown = false;
        step.pan = Glide(DeltaTime());
    } else if (_mouseDown) {
        // The world follows the finger; screen pixels count y downwards.
        step.pan = (vertical ? finger->delta.y : -finger->delta.x) * unitsPerPixel;
        if (DeltaTime() > 0) _cameraSpeed = step.pan / DeltaTime();
    } else {
        // A finger that came down on the HUD belongs to the HUD.
        _mouseDown = !The<Ui>().IsOverWidget(finger->pressPosition);
        _cameraSpeed = 0;
    }
    return step;
}

float CameraGestures::Glide(float seconds) {
    const float braking = seconds * CAMERA_DECELERATION;
    // A speed smaller than the braking becomes 0, or it would swing back and forth around zero.
    _cameraSpeed = std::abs(_cameraSpeed) < braking ? 0 : _cameraSpeed - std::copysign(braking, _cameraSpeed);
    return _cameraSpeed * seconds;
}

}  // namespace game
