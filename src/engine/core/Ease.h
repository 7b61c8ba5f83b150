#pragma once

namespace engine {

// The shapes in which a tween can go from 0 to 1.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutExpo,
    OutCirc,
    InOutSine,
    InBack,
    OutBack,
    OutBounce
};

float Evaluate(Ease ease, float t);

}  // namespace engine
