#pragma once

#include "battle_ui/powerups/PowerupDial.h"

namespace game {

class Powerup;

// One button of the booster bar: each tap spends one of its power-up. It leaves the bar when none is left and its
// countdown has ended.
class BooterPowerUp : public PowerupDial {
public:
    void OnCreate() override;

    void Show(const Powerup& powerup);
    void HandleOnClick();

private:
    void HandleMaskAmout() { CountFrom(static_cast<float>(duration)); }
    void HandleBooster(float seconds) const;
    void OnCountedDown() override;

    int boosterAmount = 0;
};

}  // namespace game
