#pragma once

#include "battle/camera/CameraGestures.h"
#include "foundation/Singleton.h"

namespace engine {
class Camera;
}

namespace game {

class UnitBase;

// The battle camera. It slides along x only: under the player's finger, in the opening pan and to either statue.
// It also zooms, and turns a tap on one of the player's units into the order board.
class ScreenMngr : public SingletonComponent<ScreenMngr> {
public:
    static constexpr float CAMERA_DEFAULT_ZOOM = 5.4f;  // half the visible height
    static constexpr float CAMERA_MIN_ZOOM = 4.8f;
    static constexpr float CAMERA_MAX_ZOOM = 8.4f;

    float sScreenRatio = 1;
    float sScreenHeight = 2 * CAMERA_DEFAULT_ZOOM;  // in world units
    float sScreenWidth = 0;
    float sTouchScale = 0;  // world units a pixel
    float sCameraMoveAmount = 0;
    Event<float> changeAmount;  // every movement along x

    bool block = false;   // touch control is off
    bool lockBg = false;  // a zoom animation is running
    bool isFollow = false;
    Handle<UnitBase> followObj;

    void OnCreate() override;
    void OnUpdate() override;

    float cameraLimit() const { return _cameraLimit; }
    float CameraX() const { return GetNode().position.x; }
    float Zoom() const { return _cameraZoom; }

    // Has the opening pan begin with the next frame of play.
    void ActiveScreen();
    void Lock() { block = true; }
    void Unlock() { block = false; }

    void MoveToEnemyGoal();
    void MoveToEnemyGoalRefocement();  // and then tells of the reinforcements
    void MoveToMyGoal(Action callback = {});
    void HandleButtonMoveToMyGoal() { MoveToMyGoal(); }
    void MoveToAPoint(float targetX);

    // One smoothing step towards a live unit of the player's.
    void Follow(const UnitBase* unit);

    // The two zoom buttons: PlusSize widens the view and SubSize brings it back. The screen shows the one that applies.
    void PlusSize() { zoomAnimation_ = ZoomAnimation::Out; }
    void SubSize() { zoomAnimation_ = ZoomAnimation::In; }
    bool IsZoomedOut() const { return zoomedOut_; }

private:
    enum class ZoomAnimation { None, Out, In };

    void CalculateScreenScale();
    void SetCameraX(float x);
    void MoveBackGround();
    void HandleTouch();
    void HandleTap(Vec2 pixel);
    void StepZoomAnimation();
    Tween PanTo(float targetX, float seconds);
    Tween PanToEnemyGoal();
    Routine Intro();
    void OpenBattle();
    Routine PanHome(Action callback);

    Camera* mainCamera = nullptr;
    CameraGestures gestures_;
    float _cameraZoom = CAMERA_DEFAULT_ZOOM;
    float _cameraLimit = 0;
    float _oldCameraX = 0;
    bool isStart = false;
    ZoomAnimation zoomAnimation_ = ZoomAnimation::None;
    bool zoomedOut_ = false;
};

}  // namespace game
