#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/widgets/Control.h"

namespace engine {

// A bar that is filled from 0 to 1. With a knob it can be dragged; without one it is a progress bar.
class Slider : public Control {
public:
    Color barColor;
    Event<float> changed;  // by the finger, not by SetValue

    float Value() const { return value_; }
    void SetValue(float value);

    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    bool KeepsDrags() const override { return true; }
    void Read(Attributes& attributes) override;
    void Draw(Brush& brush) override;

private:
    Rect Track() const;

    std::string bar_;
    std::string knob_;
    float inset_ = 0;
    float value_ = 0;
    bool reversed_ = false;
};

}  // namespace engine
