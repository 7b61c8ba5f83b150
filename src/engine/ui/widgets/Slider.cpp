/*
 * Keeps a share between 0 and 1, draws it as a bar with an optional knob at its end, and turns
 * presses and drags into new shares. Pointer and drawing both measure along Track, so the knob
 * ends up under the finger.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/ui/Brush.h"
#include "engine/ui/layout/Attributes.h"

namespace engine {

// Any comparison with NaN is false, so NaN ends as 0 here, where std::clamp would let it through.
void Slider::SetValue(float value) {
    value_ = value > 0 ? std::min(value, 1.0f) : 0;  // also for 0 out of 0
}

Rect Slider::Track() const {
    return Edges{Vec2{inset_}, Vec2{inset_}}.Shrink(Box());
}

void Slider::OnDrag(Vec2 point) {
    const float before = value_;
    // On a track from 10 to 210, a point at 60 gives 0.25, or 0.75 when reversed.
    const float share = ((GetNode().WorldTransform().Inverse() * point).x - Track().min.x) / Track().Size().x;
    SetValue(reversed_ ? 1 - share : share);
    // Compared after clamping, so dragging on beyond an end raises nothing more.
    if (value_ != before) changed.Raise(value_);
}

void Slider::Read(Attributes& attributes) {
    Control::Read(attributes);
    attributes.ReadSprite("bar", bar_);
    attributes.ReadSprite("knob", knob_);
    attributes.Read("barColor", barColor);
    attributes.Read("inset", inset_);
    attributes.Read("reversed", reversed_);
    attributes.Read("value", value_);
    SetValue(value_);
}

void Slider::Draw(Brush& brush) {
    Control::Draw(brush);
    Rect filled = Track();
    // Reversed, the bar grows from the right: 0.25 on a track from 0 to 200 fills 150 to 200.
    const float end = std::lerp(filled.min.x, filled.max.x, reversed_ ? 1 - value_ : value_);
    (reversed_ ? filled.min : filled.max).x = end;
    if (const Sprite* bar = FindSprite(bar_); bar && value_ > 0) {
        brush.painter.DrawSliced(*bar, brush.place, filled, brush.Tint(barColor));
    }
    if (const Sprite* knob = FindSprite(knob_)) {
        brush.painter.Draw(*knob, brush.place * Transform::Of({end, filled.Centre().y}), brush.Tint({}));
    }
}

}  // namespace engine
