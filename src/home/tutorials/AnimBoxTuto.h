#pragma once

#include "foundation/Prelude.h"

namespace game {

// A hint box that bobs above its rest height to draw the eye.
class AnimBoxTuto : public Component {
public:
    void Configure(const Config& fields) override;

    void AnimNotice();
    void AnimIdle();

private:
    Tween MoveTo(float y);

    float originY = 0;
    Task tween;
};

}  // namespace game
