/*
 * Flies an arrow along an arc fitted to its shot. Spawn fixes the arc height and both end heights,
 * Projectile moves the arrow over the ground, and OnFlight sets its height and tilt after each
 * step.
 */
#include "units/missiles/Arrow.h"

#include "units/base/UnitBase.h"

namespace game {
namespace {

constexpr float kSpeed = 15;

}  // namespace

void Arrow::Spawn(UnitBase& owner, UnitBase& target, float damage, float px, float py, float pz,
                  bool isArcherRainActive) {
    _owner = owner;
    _damage = isArcherRainActive ? damage / 2 : damage;
    SetPosition(px, py, pz);
    Launch(&target, target.GroundPoint(), isArcherRainActive ? kSpeed * RandomFloat(0.7f, 1.2f) : kSpeed);

    const float length = target.RangeToTarget(*this) / DISTANCE_MAX;
    // Squaring flattens short shots: 5 units give 2 * 0.25 = 0.5, while 15 units give 2 * 1.5 = 3.
    _arcHeight = ARC_HEIGHT_MAX * (length < 1 ? length * length : length);
    if (isArcherRainActive) _arcHeight *= RandomFloat(1.2f, 2);
    _startPosition = GroundPoint();
    _startHeight = py;
    _endHeight = target.arrowHeight * RandomFloat(0.7f, 1.1f);
    oldX = x;
    GetNode().rotation = target.x < x ? 180 : 0;
}

void Arrow::OnFlight() {
    // A target that has run past the archer can be farther from the arrow than from where it was loosed.
    const float whole = glm::distance(_startPosition, _enemyLastPosition);
    const float left = glm::distance(GroundPoint(), _enemyLastPosition);
    // Falls from 1 towards 0 along the way. The test also keeps a shot of length 0 from dividing
    // by zero.
    const float ratio = left < whole ? left / whole : 1;

    const float oldY = y;
    // Halfway, 4 * 0.5 * 0.5 is 1, so the full arc height is added to the straight line between
    // the two end heights.
    y = 4 * ratio * (1 - ratio) * _arcHeight + std::lerp(_endHeight, _startHeight, ratio);
    GetNode().rotation = std::atan2(y - oldY, x - oldX) / kRadiansPerDegree;
    oldX = x;
}

void Arrow::OnImpact(UnitBase& target) {
    if (UnitBase* archer = _owner.InAnyLife()) target.Hit(_damage, *archer, false, true, true);
}

}  // namespace game
