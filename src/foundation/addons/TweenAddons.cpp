/*
 * Plays tweens that are described in templates and can be started over at any time. TweenAnimation
 * moves a share from 0 to 1 and derives each configured property from it; TweenRestartAddon
 * restarts a list of such tweens by node name.
 */
#include "foundation/addons/TweenAddons.h"

namespace game {

void TweenAnimation::Configure(const Config& fields) {
    fields.Read("seconds", seconds_);
    fields.ReadOptional("ease", ease_);
    fields.ReadOptional("timing", timing_);
    // A property that is absent stays unset, and the tween then leaves the node's own value alone.
    if (fields.Has("scale")) scale_ = fields.Get<Vec2>("scale");
    if (fields.Has("alpha")) alpha_ = fields.Get<Vec2>("alpha");
    if (fields.Has("y")) y_ = fields.Get<Vec2>("y");
}

void TweenAnimation::Restart() {
    const auto show = [this](float share) {
        Node& node = GetNode();
        // One number serves both axes: a scale of [0.5, 1] at share 0.5 gives 0.75 in width and
        // height.
        if (scale_) node.scale = Vec2{std::lerp(scale_->x, scale_->y, share)};
        if (alpha_) node.alpha = std::lerp(alpha_->x, alpha_->y, share);
        if (y_) node.position.y = std::lerp(y_->x, y_->y, share);
    };
    // Puts the node at its starting values at once, so it isn't seen in its old state before the
    // tween's first step.
    show(0);
    // The earlier run is stopped before its handle is replaced; otherwise two runs could write the
    // same properties.
    running_.Stop();
    running_ = Tween(*this, seconds_, timing_).Value(0, 1, show).Eased(ease_);
}

void TweenRestartAddon::Configure(const Config& fields) {
    fields.Read("tweens", tweens);
    fields.ReadOptional("replayWhenEnabled", replayWhenEnabled);
}

void TweenRestartAddon::OnEnable() {
    if (replayWhenEnabled) Restart();
}

void TweenRestartAddon::Restart() {
    for (const std::string& name : tweens) {
        // Blank entries in the list are skipped, while a name that is given is expected to have a
        // TweenAnimation on its node.
        if (!name.empty()) GetNode().Child<TweenAnimation>(name).Restart();
    }
}

}  // namespace game
