#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Prelude.h"

namespace game {

// A tween of its own node, set in a template: "seconds", "ease", "timing", and [from, to] for any of "scale",
// "alpha" and "y". It waits to be started.
class TweenAnimation : public Component {
public:
    void Configure(const Config& fields) override;
    void Restart();

private:
    float seconds_ = 1;
    Ease ease_ = Ease::OutQuad;
    Timing timing_ = Timing::Game;
    std::optional<Vec2> scale_, alpha_, y_;
    Task running_;
};

// Starts its node's tween from the beginning each time it is enabled.
class ReplayTween : public Component {
public:
    void OnEnable() override { GetNode().Get<TweenAnimation>().Restart(); }
};

// Starts the tweens of the descendants named in `tweens` from the beginning.
class TweenRestartAddon : public Component {
public:
    void Configure(const Config& fields) override;
    void OnEnable() override;
    void Restart();

private:
    std::vector<std::string> tweens;
    bool replayWhenEnabled = true;
};

}  // namespace game
