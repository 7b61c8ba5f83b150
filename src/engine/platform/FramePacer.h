#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"

namespace engine {

// Turns the real time that has passed into whole steps of the game.
class FramePacer {
public:
    // After a longer stall the game loses time instead of racing to catch up.
    static constexpr int kMostSteps = 5;

    int StepsFor(double elapsedSeconds) {
        owed_ = std::min(owed_ + elapsedSeconds / kFrameSeconds, double{kMostSteps});
        const double steps = std::max(std::floor(owed_ + kAdvance), 0.0);
        owed_ -= steps;
        return static_cast<int>(steps);
    }

    double SecondsToNextStep() const { return (1 - owed_) * kFrameSeconds; }

private:
    // A step may come this early, so that a display that is a hair fast does not get frames of no step and then two.
    static constexpr double kAdvance = 0.2;

    double owed_ = 1;  // steps
};

}  // namespace engine
