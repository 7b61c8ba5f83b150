#pragma once

#include "foundation/Prelude.h"

namespace game {

// Keeps a lesson's board or message beside the statues rather than over them. It stands where its layout puts it
// while that leaves every statue's figure and health bar in sight, and else finds the nearest place on the screen
// that does, wherever the camera has brought the statues: slid sideways, as little as it can, or else raised above
// them, below the panels along the top; and where neither has room at full size, it shrinks its face until one does.
// Template fields: "gap", the canvas pixels that it keeps from a statue and from the screen's edges; "top", the
// canvas pixels that the panels along the top take from the screen's top edge; "face", the child that holds its look,
// which it shrinks about its middle (none: it keeps its size); "smallest", the least share of its size it shrinks to.
class ClearOfStatues : public Component {
public:
    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnEnable() override { StepAside(); }
    void OnLateUpdate() override { StepAside(); }

private:
    void StepAside();

    float gap_ = 24;
    float top_ = 0;
    float smallest_ = 0.6f;
    std::string faceName_;
    Handle<Node> face_;
    Vec2 home_{0};
};

}  // namespace game
