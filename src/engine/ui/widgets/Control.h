#pragma once

#include "engine/ui/widgets/Image.h"

namespace engine {

// A widget that answers to the finger. Points are in canvas pixels.
class Control : public Image {
public:
    Control() { blocks = true; }

    // The control that a tap on `hit` is meant for: itself or the one that it is part of.
    static Control* Behind(const Widget* hit);

    // A disabled control is greyed and still stops taps.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }

    // Enabled, active, and not inside a locked widget.
    bool Responds() const;

    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}

    // `inside` is false when the finger has left the control or a scroll view has taken it over.
    virtual void OnRelease(bool /*inside*/) {}

    // Whether a drag that begins here is its own, even inside a scroll view.
    virtual bool KeepsDrags() const { return false; }

    void Read(Attributes& attributes) override;
    bool LooksGrey() const override { return greyed || (!enabled_ && greysWhenDisabled_); }

private:
    bool enabled_ = true;
    bool greysWhenDisabled_ = true;
};

}  // namespace engine
