#pragma once

#include "battle/camera/CameraGestures.h"
#include "foundation/Prelude.h"

namespace engine {
class Camera;
}

namespace game {

// The camera of a map scene: a drag pans it along one axis and glides on after release, a pinch or the wheel zooms,
// and it keeps to the map. It stands on the node of the camera's rig, with the camera on a child named "Camera".
class MapCamera : public Component {
public:
    static constexpr float CAMERA_DECELERATION = CameraGestures::CAMERA_DECELERATION;
    static constexpr float CAMERA_DEFAULT_ZOOM = 5.4f;  // half the visible height
    static constexpr float CAMERA_MIN_ZOOM = 4.8f;
    static constexpr float CAMERA_MAX_ZOOM = 8;

    float sScreenRatio = 1;
    float sScreenHeight = 2 * CAMERA_DEFAULT_ZOOM;  // in world units
    float sScreenWidth = 0;
    float sTouchScale = 0;        // world units a pixel
    float sCameraMoveAmount = 0;  // along the pan axis, in the last frame
    Event<float> changeAmount;

    bool block = false;  // input is ignored, and the camera stays where it is put

    void OnCreate() override;
    void OnUpdate() override { ControScroll(); }

    void CalculateScreenScale();
    void ControScroll();

    Camera& MainCamera() const { return *mainCamera; }
    float Zoom() const { return _cameraZoom; }
    float cameraLimit() const { return _cameraLimit; }
    float Position() const;
    void SetPosition(float value);

protected:
    virtual bool IsVertical() const = 0;
    virtual bool Listens() const { return true; }
    virtual float Limit() const = 0;
    virtual void Bound() = 0;

    float _cameraLimit = 0;

private:
    Camera* mainCamera = nullptr;
    CameraGestures gestures_;
    float _cameraZoom = CAMERA_DEFAULT_ZOOM;
};

// The older level map's camera, which pans sideways from a little left of the first flag to a little past the last.
class ScrollHoriizontal : public MapCamera {
public:
    static constexpr float kLeftReach = 10;    // how far left of the view's half width the camera may go
    static constexpr float kPastLastFlag = 6;  // how much map shows beyond the last flag

    float halfHeight = 0;
    float halfWidth = 0;
    float lastFlagX = 0;  // laid out by the map

    // The nearest place to `x` that keeps the view on the map.
    float Clamped(float x) const;

protected:
    bool IsVertical() const override { return false; }
    bool Listens() const override;  // not while a menu tutorial guides the player
    float Limit() const override;
    void Bound() override;
};

// The same for a map that climbs: it pans along y from 0 to the top of the map.
class Scroll : public MapCamera {
public:
    static constexpr float DEFAULT_SCREEN_HEIGHT = 10.8f;
    static constexpr float kTop = 80;

protected:
    bool IsVertical() const override { return true; }
    float Limit() const override { return kTop; }
    void Bound() override;
};

}  // namespace game
