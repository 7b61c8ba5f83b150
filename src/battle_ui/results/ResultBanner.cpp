#include "battle_ui/results/ResultBanner.h"

#include "engine/anim/Skeleton.h"

namespace game {
namespace {

// The word is a label, not a part of the figure, so it lands once the banner has come to rest.
constexpr float kWordDelaySeconds = 0.45f;
constexpr float kWordSeconds = 0.35f;
constexpr float kWordStartScale = 2.2f;

double RealClock() {
    return World::Current().time.On(Timing::Real);
}

}  // namespace

void ResultBanner::Configure(const Config& fields) {
    fields.ReadOptional("_animStart", _animStart);
    fields.ReadOptional("_animLoop", _animLoop);
}

void ResultBanner::Show() {
    GetNode().SetActive(true);
    Skeleton& figure = Get<Skeleton>("_bannerGraphic");
    figure.PlayOnce(_animStart, [this, &figure] { figure.Loop(_animLoop); });
    shownAt_ = RealClock();
    landing_ = true;
    PoseWord();
}

// The word lands on the banner's own clock rather than by a tween, so that a claim, which ends what the popup has
// under way, does not leave it in the air.
void ResultBanner::OnUpdate() {
    if (landing_) PoseWord();
}

void ResultBanner::PoseWord() {
    const auto since = static_cast<float>(RealClock() - shownAt_) - kWordDelaySeconds;
    const float share = std::clamp(since / kWordSeconds, 0.0f, 1.0f);
    const float eased = Evaluate(Ease::OutCubic, share);
    Node& word = Child("word");
    word.alpha = eased;
    word.scale = Vec2{std::lerp(kWordStartScale, 1.0f, eased)};
    landing_ = share < 1;
}

}  // namespace game
