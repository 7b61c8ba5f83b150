/*
 * Maps the progress of a tween to its eased value, each shape running from 0 to 1. Most of the Out
 * shapes are worked out from the rest of the way, which turns an In curve around. The Back shapes
 * leave the range 0 to 1 on their way.
 */
#include "engine/core/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Negative until t is about 0.63: at 0.5 it gives 0.25 * (1.35 - 1.7), about -0.09.
float PullBack(float t) {
    constexpr float kOvershoot = 1.7f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall, then three hops, each half as long as the one before.
float Bounce(float t) {
    // The fall takes 1 and the hops 1, 0.5 and 0.25.
    constexpr float kFallsInAll = 2.75f;
    float time = t * kFallsInAll;
    if (time < 1) return time * time;
    time -= 1;
    float hop = 1;
    // At t = 0.8, time is 1.2 after the fall; the first hop leaves 0.2 of a 0.5 hop, so the result
    // is 0.94.
    for (; time > hop && hop > 0.25f; hop /= 2) time -= hop;
    return 1 - time * (hop - time);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::OutCirc: return std::sqrt(1 - rest * rest);
        // The curve itself would end at 1 - 1/1024, just short of 1.
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::InBack: return PullBack(t);
        case Ease::OutBack: return 1 - PullBack(rest);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace engine
