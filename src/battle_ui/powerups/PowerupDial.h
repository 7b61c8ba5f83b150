#pragma once

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// Base of the widgets that count a power-up down on game time: the shade "mask" runs out over the icon, and its label
// tells the seconds left. It keeps counting while it is hidden.
class PowerupDial : public View {
public:
    int idPowerUp = -1;
    int duration = 0;
    float durationPlus = 0;  // the length of the latest countdown

    bool IsCounting() const { return tween.IsRunning(); }

    // Adds one more duration to the seconds that are left.
    void HandlePlusTime() { CountFrom(static_cast<float>(RoundToInt(secondsLeft_ + static_cast<float>(duration)))); }

protected:
    void CountFrom(float seconds);
    virtual void OnCountedDown() = 0;

private:
    void ShowShare(float share);

    float secondsLeft_ = 0;
    Task tween;
};

// A power-up timer on its own, which hides when it has run out.
class LaybelTimeActive : public PowerupDial {
public:
    void HandleCountTime() { CountFrom(static_cast<float>(duration)); }

private:
    void OnCountedDown() override { GetNode().SetActive(false); }
};

// The colour of a power-up's frame for its grade.
Color GradeTint(int rank);

}  // namespace game
