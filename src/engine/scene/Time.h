#pragma once

namespace engine {

// Every frame takes this much real time.
constexpr double kFrameSeconds = 1.0 / 60.0;

// Which clock something waits on: the game's, which pauses and speeds up, or the one on the wall.
enum class Timing { Game, Real };

// The frame clocks of a world.
struct Time {
    float scale = 1;  // 0 paused, 1 normal, 2 double speed
    int holds = 0;    // while something covers the whole game (an ad), game time stands still whatever the scale
    long frame = 0;
    double game = 0;
    double real = 0;
    float delta = 0;  // the game time that this frame takes

    double On(Timing timing) const { return timing == Timing::Game ? game : real; }

    void Advance() {
        const double step = holds > 0 ? 0 : kFrameSeconds * scale;
        game += step;
        real = static_cast<double>(++frame) * kFrameSeconds;
        delta = static_cast<float>(step);
    }
};

}  // namespace engine
