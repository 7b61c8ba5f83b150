/*
 * Launches a bullet from a given point at the statue's chest.
 */
#include "units/bosses/MiniBossProjectile1.h"

#include <glm/trigonometric.hpp>

#include "units/base/UnitBase.h"

namespace game {
namespace {

constexpr float kSpeed = 38;
constexpr int kOrdersAboveOwner = 5;

}  // namespace

void MiniBossProjectile1::Cast(UnitBase& shooter, UnitBase& statue, float blow, Vec2 position) {
    Aim(shooter, statue, blow);
    GetNode().position = position;
    const Vec2 way = AimPoint() - position;
    // The half turn suits a picture that faces left: a shot straight to the right has angle 0 and
    // is turned by 180.
    display->rotation = glm::degrees(std::atan2(way.y, way.x)) + 180;
    display->Get<Renderer>().sortingOrder = shooter.GetOrder() + kOrdersAboveOwner;
    // Speed is constant, so 19 units take 0.5 seconds.
    Fly(glm::length(way) / kSpeed);
}

}  // namespace game
