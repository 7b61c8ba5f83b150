#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/widgets/Control.h"

namespace engine {

// Presses in under the finger, and clicks and acts when it is let go.
class Button : public Control {
public:
    // What the button does, for as long as `owner` lives. It replaces what it did before.
    void OnTap(const Owner& owner, Action action) { action_ = Guarded(owner, std::move(action)); }

    Event<> tapped;     // for onlookers such as tutorials; raised before the action
    std::string sound;  // empty for a silent button

    void OnPress(Vec2 point) override;
    void OnRelease(bool inside) override;
    void OnDisable() override;
    void Read(Attributes& attributes) override;
    Transform Flourish() const override;

protected:
    virtual void Act();

private:
    float PressDepth() const;
    void SetPressed(bool pressed);

    Action action_;
    float pressScale_ = 1;
    bool pressed_ = false;
    double changedAt_ = -1;
};

// A button that is on or off. Its children "on" and "off", where it has them, are shown accordingly.
class Toggle : public Button {
public:
    Event<bool> changed;  // by a tap, not by SetOn

    void SetOn(bool on);

    void Read(Attributes& attributes) override;

private:
    void Act() override;

    std::string onSprite_;
    std::string offSprite_;
    bool on_ = false;
    bool radio_ = false;  // a tap turns it on and its siblings off
};

}  // namespace engine
