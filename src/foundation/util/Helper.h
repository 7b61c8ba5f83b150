#pragma once

#include <cmath>

// Plane geometry in degrees. A heading is measured from the second axis towards the first, so its sine is the share of
// a step that goes along the first axis and its cosine the share along the second.
namespace game::Helper {

constexpr float RAD_TO_DEG = 57.29578f;
constexpr float DEG_TO_RAD = 0.017453292f;

constexpr float DistanceBetweenTwoPointSqr(float x1, float y1, float x2, float y2) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

inline float DistanceBetweenTwoPoint(float x1, float y1, float x2, float y2) {
    return std::sqrt(DistanceBetweenTwoPointSqr(x1, y1, x2, y2));
}

// The heading from the first point to the second, from 0 up to 360.
inline float AngleBetweenTwoPoint(float x1, float y1, float x2, float y2) {
    if (y1 == y2) return x2 > x1 ? 90.0f : x2 < x1 ? 270.0f : 0.0f;
    float angle = std::atan((x2 - x1) / (y2 - y1)) * RAD_TO_DEG;
    if (y2 < y1) angle += 180;
    return angle < 0 ? angle + 360 : angle;
}

inline float Sin(float degrees) {
    return std::sin(degrees * DEG_TO_RAD);
}

inline float Cos(float degrees) {
    return std::cos(degrees * DEG_TO_RAD);
}

}  // namespace game::Helper
