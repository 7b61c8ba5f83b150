/*
 * While a shake runs, each unpaused frame moves the node to a random offset from its origin. Once
 * the countdown is used up, the next such frame puts it back at zero.
 */
#include "battle/camera/CameraShake.h"

#include "foundation/player/PlayerData.h"
#include "foundation/util/Vibration.h"

namespace game {

namespace {
constexpr float decreaseFactor = 2;
constexpr int kStatueBuzzMilliseconds = 80;
}  // namespace

void CameraShake::Vibrate(float duration, float amount) {
    if (PlayerData::Instance().LockVibrate() == 1) return;
    shakeDuration = duration;
    shakeAmount = amount;
    isShake = true;
}

void CameraShake::VibrateGoal(float duration, float amount) {
    Vibrate(duration, amount);
    Vibration::Vibrate(kStatueBuzzMilliseconds);
}

void CameraShake::StopVibrate() {
    shakeDuration = 0;
    isShake = false;
    GetNode().position = Vec2{0};
}

// A pause holds the picture still.
void CameraShake::OnUpdate() {
    if (!isShake || DeltaTime() == 0) return;
    if (shakeDuration <= 0) return StopVibrate();
    Random& random = World::Current().cosmetic;
    const float angle = random.Float(0, 360) * kRadiansPerDegree;
    // The square root spreads the points evenly over a disc of radius shakeAmount; a plain random
    // radius would crowd them at the centre.
    GetNode().position = Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(random.Float(0, 1)) * shakeAmount;
    shakeDuration -= DeltaTime() * decreaseFactor;
}

}  // namespace game
