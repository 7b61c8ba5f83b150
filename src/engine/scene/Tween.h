#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ease.h"
#include "engine/core/Math.h"
#include "engine/scene/Task.h"

namespace engine {

class Node;

// Changes values over time, until it is done or stopped or its owner is destroyed or pooled:
//
//     Tween(*this, 0.3f).ScaleTo(card, 1).FadeTo(card, 1).Eased(Ease::OutBack).Then([this] { Reveal(); });
//
// Start values are read when the tween begins, after its delay. Keep it as a Task to stop it; `co_await` it in a
// routine to build a sequence.
class Tween : public Task {
public:
    static constexpr int kForever = -1;

    Tween(const Owner& owner, float seconds, Timing timing = Timing::Game);

    Tween& MoveTo(Node& node, Vec2 position);
    Tween& MoveXTo(Node& node, float x);
    Tween& MoveYTo(Node& node, float y);
    Tween& ScaleTo(Node& node, Vec2 scale);
    Tween& ScaleTo(Node& node, float scale) { return ScaleTo(node, Vec2{scale}); }
    Tween& RotateTo(Node& node, float degrees);
    Tween& FadeTo(Node& node, float alpha);
    Tween& Value(float from, float to, std::function<void(float)> apply);

    // The default is Ease::OutQuad.
    Tween& Eased(Ease ease);
    Tween& After(float delaySeconds);

    // Plays `passes` times in all, from the start each time or, with Yoyo, there and back.
    Tween& Repeat(int passes = kForever);
    Tween& Yoyo(int passes = kForever);

    // Runs when the tween has played to its end, not when it is stopped.
    Tween& Then(Action action);

private:
    class Player;

    explicit Tween(const std::shared_ptr<Player>& player);

    template <class T>
    Tween& Drive(Node& node, T& field, T target, bool moves = true);

    std::shared_ptr<Player> player_;
};

}  // namespace engine
