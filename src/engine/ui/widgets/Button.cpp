/*
 * Carries a tap from press to action. Pressing and releasing stamp the real time, from which
 * Flourish works out the button's scale; a release inside plays the sound and calls Act. Toggle's
 * Act first sets its state and raises its event, then goes through Button's.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Attributes.h"

namespace engine {
namespace {

constexpr double kPressSeconds = 0.04;
constexpr double kReleaseSeconds = 0.12;

}  // namespace

void Button::OnPress(Vec2 /*point*/) {
    SetPressed(true);
}

void Button::OnRelease(bool inside) {
    SetPressed(false);
    if (!inside) return;
    The<Ui>().Click(sound);
    Act();
}

void Button::OnDisable() {
    pressed_ = false;
}

void Button::Act() {
    const Action action = action_;  // it may bind the button anew
    tapped.Raise();
    Call(action);
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed;
    changedAt_ = World::Current().time.real;
}

float Button::PressDepth() const {
    // 0.02 seconds into a press the depth is 0.5, and 0.03 seconds after a release it is 0.75.
    // changedAt_ starts at -1, so a new button rests at 0.
    const double since = World::Current().time.real - changedAt_;
    return static_cast<float>(std::clamp(pressed_ ? since / kPressSeconds : 1 - since / kReleaseSeconds, 0.0, 1.0));
}

Transform Button::Flourish() const {
    return Control::Flourish() * Transform::Of(Vec2{0}, 0, Vec2{std::lerp(1.0f, pressScale_, PressDepth())});
}

void Button::Read(Attributes& attributes) {
    Control::Read(attributes);
    attributes.Read("sound", sound);
    attributes.Read("press", pressScale_);
}

void Toggle::SetOn(bool on) {
    on_ = on;
    if (const std::string& sprite = on ? onSprite_ : offSprite_; !sprite.empty()) SetSprite(sprite);
    for (const auto& child : GetNode().Children()) {
        if (child->name == "on" || child->name == "off") child->SetActive((child->name == "on") == on);
    }
    // A sibling switched off returns here, so the calls go one level deep. A radio toggle that is
    // on needs a parent node.
    if (!on || !radio_) return;
    for (const auto& sibling : GetNode().Parent()->Children()) {
        if (auto* other = sibling->Find<Toggle>(); other && other != this && other->radio_) other->SetOn(false);
    }
}

void Toggle::Act() {
    // A tap on a radio toggle that is on leaves it on, yet still raises changed.
    SetOn(radio_ || !on_);
    changed.Raise(on_);
    Button::Act();
}

void Toggle::Read(Attributes& attributes) {
    Button::Read(attributes);
    attributes.ReadSprite("onSprite", onSprite_);
    attributes.ReadSprite("offSprite", offSprite_);
    attributes.Read("radio", radio_);
    attributes.Read("on", on_);
    SetOn(on_);
}

}  // namespace engine
