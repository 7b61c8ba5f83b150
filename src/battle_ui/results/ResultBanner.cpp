#include "battle_ui/results/ResultBanner.h"

#include "engine/anim/Skeleton.h"

namespace game {
namespace {

// The word is a label, not a part of the figure, so it lands once the banner has come to rest.
constexpr float kWordDelaySeconds = 0.45f;
constexpr float kWordSeconds = 0.35f;
constexpr float kWordStartScale = 2.2f;

}  // namespace

void ResultBanner::Configure(const Config& fields) {
    fields.ReadOptional("_animStart", _animStart);
    fields.ReadOptional("_animLoop", _animLoop);
}

void ResultBanner::Show() {
    GetNode().SetActive(true);
    Skeleton& figure = Get<Skeleton>("_bannerGraphic");
    figure.PlayOnce(_animStart, [this, &figure] { figure.Loop(_animLoop); });

    Node& word = Child("word");
    word.alpha = 0;
    word.scale = Vec2{kWordStartScale};
    Tween(*this, kWordSeconds, Timing::Real)
        .After(kWordDelaySeconds)
        .ScaleTo(word, 1)
        .FadeTo(word, 1)
        .Eased(Ease::OutCubic);
}

}  // namespace game
