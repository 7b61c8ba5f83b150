#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// The nearest integer, halves going to the even neighbour. Values beyond the range of int stop at its ends.
int RoundToInt(double value);

// The integer part. Values beyond the range of int stop at its ends.
int TruncateToInt(double value);

// An upright rectangle, from its lowest to its highest corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

// A 2D affine map, given as the images of the two axes and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    // Scales, then turns counter-clockwise, then moves.
    static Transform Of(Vec2 position, float degrees = 0, Vec2 scale = Vec2{1});

    Vec2 operator*(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                *this * inner.origin};
    }

    // A map that squashes the plane flat has no inverse, and gives one that sends everything to the origin.
    Transform Inverse() const;

    // The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace engine
