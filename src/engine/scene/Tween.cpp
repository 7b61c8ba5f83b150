/*
 * Plays tweens as scheduler jobs. The constructor schedules a Player at once, and the chained
 * calls fill in its tracks and settings before its first advance, which comes a frame later at the
 * earliest. Each advance turns the clock into an eased amount and passes it to the tracks in the
 * order they were added.
 */
#include "engine/scene/Tween.h"

#include <optional>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

class Tween::Player final : public Job {
public:
    Player(const Owner& owner, float seconds, Timing timing)
        : Job(owner), seconds_(seconds), timing_(timing), start_(World::Current().time.On(timing)) {}

    void Advance() override {
        const double elapsed = World::Current().time.On(timing_) - start_ - delay;
        // During the delay no track runs, so none has read its start value yet.
        if (elapsed < 0) return;

        constexpr double kRoundingSlack = 1e-5;
        // Three passes of 0.5 seconds finish at 1.5. A length of zero or less finishes on the
        // first advance, even when set to repeat for ever, which also keeps the division below
        // from meeting zero.
        const bool finished = seconds_ <= 0 || (passes != kForever && elapsed + kRoundingSlack >= seconds_ * passes);
        const float amount = finished ? FinalAmount() : AmountAt(elapsed / seconds_);
        for (const auto& apply : tracks) {
            // A track may stop the tween or end its owner, and the remaining tracks must then
            // leave their targets alone.
            if (IsRunning()) apply(amount);
        }
        if (!finished || !IsRunning()) return;
        Stop();
        Call(onComplete);
    }

    bool Settles() const override { return passes != kForever; }

    std::vector<std::function<void(float)>> tracks;
    Action onComplete;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int passes = 1;
    bool yoyo = false;

private:
    // An even number of passes there and back ends where it began, at 0; an odd number ends at the
    // target.
    float FinalAmount() const { return yoyo && passes % 2 == 0 ? 0 : 1; }

    float AmountAt(double passesPlayed) const {
        // After 1.25 passes a plain repeat is at 0.25, while a yoyo is on its way back at 2 - 1.25
        // = 0.75.
        const auto within = static_cast<float>(std::fmod(passesPlayed, yoyo ? 2 : 1));
        return Evaluate(ease, within <= 1 ? within : 2 - within);
    }

    double seconds_;
    Timing timing_;
    double start_;
};

Tween::Tween(const Owner& owner, float seconds, Timing timing)
    : Tween(std::make_shared<Player>(owner, seconds, timing)) {}

Tween::Tween(const std::shared_ptr<Player>& player) : Task(World::Current().scheduler.Add(player)), player_(player) {}

// A fade changes how a node looks; the rest moves it, but only while its clock runs: a tween that a paused clock holds
// half way leaves the node at rest there.
template <class T>
Tween& Tween::Drive(Node& node, T& field, T target, bool moves) {
    // The node need not be the tween's owner, so each track watches the node's own life before
    // touching the field.
    player_->tracks.emplace_back(
        [life = Life(node), &node, &field, target, moves, from = std::optional<T>()](float amount) mutable {
            if (!life.Lasts()) return;
            if (!from) from = field;
            const T value = glm::mix(*from, target, amount);
            if (moves && value != field) node.NoteMotion();
            field = value;
        });
    return *this;
}

Tween& Tween::MoveTo(Node& node, Vec2 position) {
    return Drive(node, node.position, position);
}

Tween& Tween::MoveXTo(Node& node, float x) {
    return Drive(node, node.position.x, x);
}

Tween& Tween::MoveYTo(Node& node, float y) {
    return Drive(node, node.position.y, y);
}

Tween& Tween::ScaleTo(Node& node, Vec2 scale) {
    return Drive(node, node.scale, scale);
}

Tween& Tween::RotateTo(Node& node, float degrees) {
    return Drive(node, node.rotation, degrees);
}

Tween& Tween::FadeTo(Node& node, float alpha) {
    return Drive(node, node.alpha, alpha, false);
}

Tween& Tween::Value(float from, float to, std::function<void(float)> apply) {
    player_->tracks.emplace_back([=, apply = std::move(apply)](float amount) { apply(std::lerp(from, to, amount)); });
    return *this;
}

Tween& Tween::Eased(Ease ease) {
    player_->ease = ease;
    return *this;
}

Tween& Tween::After(float delaySeconds) {
    player_->delay = delaySeconds;
    return *this;
}

Tween& Tween::Repeat(int passes) {
    player_->passes = passes;
    return *this;
}

// One pass is one way: Yoyo(2) goes there and back once.
Tween& Tween::Yoyo(int passes) {
    player_->yoyo = true;
    return Repeat(passes);
}

Tween& Tween::Then(Action action) {
    player_->onComplete = std::move(action);
    return *this;
}

}  // namespace engine
