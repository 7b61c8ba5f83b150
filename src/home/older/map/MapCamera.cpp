/*
 * Pans and zooms the level map by gestures and keeps the view within the map. ControScroll does
 * one step: it measures the screen, reads the gesture, zooms, pans, lets Bound correct the place
 * and raises changeAmount with the movement that remains. ScrollHoriizontal and Scroll each bring
 * their own Bound.
 */
#include "home/older/map/MapCamera.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "foundation/GlobalSetting.h"
#include "foundation/player/PlayerData.h"

namespace game {

void MapCamera::OnCreate() {
    SetTimeScale(PlayerData::Instance().x2Speed ? 2 : 1);
    mainCamera = &GetNode().Child<Camera>("Camera");
    // Set before the scale is calculated, which derives every size from the zoom.
    _cameraZoom = CAMERA_DEFAULT_ZOOM;
    CalculateScreenScale();
}

// The view follows the zoom, as the battle camera's does.
void MapCamera::CalculateScreenScale() {
    const Vec2 screen = The<Screen>().size;
    sScreenRatio = screen.x / screen.y;
    // With a zoom of 5 on 1920 by 1080 pixels, the view is 10 high and about 17.8 wide, so a pixel
    // of touch is about 0.0093 units.
    sScreenHeight = 2 * _cameraZoom;
    sScreenWidth = sScreenHeight * sScreenRatio;
    sTouchScale = sScreenWidth / screen.x;
    mainCamera->halfHeight = _cameraZoom;
    _cameraLimit = Limit();
}

float MapCamera::Position() const {
    const Vec2& place = GetNode().position;
    return IsVertical() ? place.y : place.x;
}

void MapCamera::SetPosition(float value) {
    (IsVertical() ? GetNode().position.y : GetNode().position.x) = value;
}

void MapCamera::ControScroll() {
    const float start = Position();
    // The window may change its shape at any time.
    CalculateScreenScale();
    if (block || !Listens()) {
        gestures_.Release();
        return;
    }
    const CameraGestures::Step step = gestures_.Read(sTouchScale, IsVertical());
    if (step.zoom != 0) {
        _cameraZoom = std::clamp(_cameraZoom + step.zoom, CAMERA_MIN_ZOOM, CAMERA_MAX_ZOOM);
        // Repeated because the new zoom changes the limit that Bound is about to use.
        CalculateScreenScale();
    }
    SetPosition(Position() + step.pan);
    Bound();
    // Measured after Bound, so a drag against the edge raises nothing.
    sCameraMoveAmount = Position() - start;
    if (sCameraMoveAmount != 0) changeAmount.Raise(sCameraMoveAmount);
}

bool ScrollHoriizontal::Listens() const {
    return !GlobalSetting::Instance().isShowTutorial;
}

float ScrollHoriizontal::Limit() const {
    return lastFlagX + kPastLastFlag - MainCamera().HalfWidth();
}

float ScrollHoriizontal::Clamped(float x) const {
    // The right limit is applied last and wins if the two cross.
    return std::min(std::max(x, MainCamera().HalfWidth() - kLeftReach), Limit());
}

void ScrollHoriizontal::Bound() {
    halfHeight = MainCamera().halfHeight;
    halfWidth = MainCamera().HalfWidth();
    Vec2& place = GetNode().position;
    if (place.x < halfWidth - kLeftReach) place = {halfWidth - kLeftReach, 0};
    if (place.x > _cameraLimit) place.x = _cameraLimit;
}

void Scroll::Bound() {
    float& y = GetNode().position.y;
    y = std::clamp(y, 0.0f, _cameraLimit);
}

}  // namespace game
