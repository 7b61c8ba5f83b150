/*
 * Converts numbers to int without overflow, and builds, inverts and applies 2D transforms.
 */
#include "engine/core/Math.h"

#include <limits>

namespace engine {

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a value out of range is undefined, and clamp would let NaN through.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

Transform Transform::Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kRadiansPerDegree);
    const float sin = std::sin(degrees * kRadiansPerDegree);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Transform Transform::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {Vec2{0}, Vec2{0}, Vec2{0}};
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // The origin is still zero here, so the product applies the inverted axes alone; setting it
    // earlier would spoil the result.
    inverse.origin = -(inverse * origin);
    return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // The extents of both turned sides add up: a unit square at 45 degrees gets a box about 1.41
    // wide.
    return Rect::Around(*this * rect.Centre(), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

}  // namespace engine
