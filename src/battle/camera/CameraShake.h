#pragma once

#include "foundation/Singleton.h"

namespace game {

// Shakes the camera on heavy blows, unless the player has switched vibration off. The camera's node hangs under the
// one that ScreenMngr pans, so a shake never disturbs a pan and always ends where the camera belongs.
class CameraShake : public SingletonComponent<CameraShake> {
public:
    void OnUpdate() override;

    // A shake lasts half of `duration`.
    void Vibrate(float duration, float amount);
    void VibrateGoal(float duration, float amount);  // the device buzzes too
    void StopVibrate();

private:
    float shakeDuration = 0;
    float shakeAmount = 0;
    bool isShake = false;
};

}  // namespace game
