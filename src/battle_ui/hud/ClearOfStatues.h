#pragma once

#include "foundation/Prelude.h"

namespace game {

// Keeps a lesson's board or message beside the statues rather than over them. It stands where its layout puts it
// while that leaves every statue's figure and health bar in sight, and else slides sideways, as little as it can,
// to a place on the screen that does, wherever the camera has brought the statues. Template field: "gap", the canvas
// pixels that it keeps from a statue and from the screen's edges.
class ClearOfStatues : public Component {
public:
    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnEnable() override { StepAside(); }
    void OnLateUpdate() override { StepAside(); }

private:
    void StepAside();

    float gap_ = 24;
    float homeX_ = 0;
};

}  // namespace game
