/*
 * Runs a countdown as a share that falls evenly from 1 to 0, from which both the shade and the
 * seconds are derived.
 */
#include "battle_ui/powerups/PowerupDial.h"

namespace game {

void PowerupDial::CountFrom(float seconds) {
    durationPlus = seconds;
    SetVisible("mask", true);
    ShowShare(1);
    // A restart must end the running tween, or two would write to the same mask.
    tween.Stop();
    tween =
        Tween(*this, seconds).Value(1, 0, [this](float share) { ShowShare(share); }).Eased(Ease::Linear).Then([this] {
            SetVisible("mask", false);
            OnCountedDown();
        });
}

void PowerupDial::ShowShare(float share) {
    // Halfway through a countdown of 14 seconds, 0.5 * 14 leaves 7.
    secondsLeft_ = share * durationPlus;
    SetFill("mask", share);
    SetText("tmpMask", RoundToInt(secondsLeft_));
}

Color GradeTint(int rank) {
    constexpr std::array kTints{Color{0, 1, 0}, Color{166 / 255.0f, 65 / 255.0f, 196 / 255.0f},
                                Color{1, 171 / 255.0f, 52 / 255.0f}};
    return rank >= 0 && rank < std::ssize(kTints) ? kTints[rank] : Color{};
}

}  // namespace game
