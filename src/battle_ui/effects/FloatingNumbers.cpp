/*
 * Moves and fades a pooled number label with tweens. OnEnable picks the two legs of the flight and
 * Rise plays them, then despawns the node; SetText fills in the label separately.
 */
#include "battle_ui/effects/FloatingNumbers.h"

namespace game {
namespace {

constexpr float kHitStartScale = 0.35f;
constexpr float kHitEndScale = 0.1f;

}  // namespace

void FloatingNumber::OnCreate() {
    label_ = &GetNode().Child<TextRenderer>("label");
    home_ = label_->GetNode().position;
}

void FloatingNumber::Rise(Leg in, Leg out) {
    Node& label = label_->GetNode();
    // The last flight left the label above its home, so a reused one must start again from the
    // place stored in OnCreate.
    label.position = home_;
    label.alpha = 0;
    Tween(*this, in.seconds).FadeTo(label, 1).Eased(Ease::OutExpo);
    Tween(*this, in.seconds).MoveYTo(label, home_.y + in.rise).Then([this, &label, out] {
        Tween(*this, out.seconds).MoveYTo(label, label.position.y + out.rise).FadeTo(label, 0).Then([this] {
            Despawn(GetNode());
        });
    });
}

void HitValueEffect::OnEnable() {
    constexpr Leg kHitComing{0.1f, 0.5f};
    Node& label = label_->GetNode();
    label.scale = Vec2{kHitStartScale};
    // Climbs 0.1 in 0.5 seconds, then 0.15 more in 0.25 seconds, ending 0.25 above home.
    Rise(kHitComing, {0.15f, 0.25f});
    Tween(*this, kHitComing.seconds).ScaleTo(label, kHitEndScale).Eased(Ease::InCubic);
}

void HitValueEffect::SetText(float damage, Color color) {
    label_->color = color;
    label_->text = std::to_string(RoundToInt(damage));
}

void PlusGoldEffect::OnEnable() {
    Rise({0.4f, 0.85f}, {0.5f, 0.75f});
}

void PlusGoldEffect::SetText(int value) {
    label_->text = fmt::format("+{0}", value);
}

}  // namespace game
