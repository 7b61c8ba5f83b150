/*
 * Moves a pooled projectile over the ground towards a unit or a point. Launch resets it, Fly steps
 * it on until its goal is less than one step away, and Land hides it and reports the impact.
 * _deathCounter tells the phases apart: at 0 it flies, above 0 it counts down to the despawn.
 */
#include "units/missiles/Projectile.h"

#include "engine/render/Trail.h"
#include "units/base/UnitBase.h"

namespace game {

void Projectile::OnCreate() {
    ObjectBase::OnCreate();
    looks_ = GetNode().FindAll<Renderer>();
    for (Trail* found : GetNode().FindAll<Trail>()) trail = found;
}

void Projectile::Launch(UnitBase* target, Vec2 aim, float speed) {
    _target = target;
    _enemyLastPosition = target ? target->GroundPoint() : aim;
    _speed = speed;
    _deathCounter = 0;
    // Otherwise the trail could still show the pooled object's last flight.
    if (trail) trail->Clear();
    Show(true);
}

void Projectile::OnUpdate() {
    if (_deathCounter == 0) return Fly();
    _deathCounter -= DeltaTime();
    if (_deathCounter <= 0) Despawn(GetNode());
}

bool Projectile::CanFollow(const UnitBase& target) const {
    return target.live && target.state != UnitState::DISABLED;
}

void Projectile::Fly() {
    if (_target && CanFollow(*_target)) {
        _enemyLastPosition = _target->GroundPoint();
    } else {
        _target = nullptr;
        if (!FliesOnAlone()) return Despawn(GetNode());
    }

    const float step = _speed * DeltaTime();
    // With no time passed, a projectile right on its goal would divide zero by zero below.
    if (step == 0) return;
    const Vec2 way = _enemyLastPosition - GroundPoint();
    const float distance = glm::length(way);
    if (distance < step) return Land();

    x += way.x / distance * step;
    z += way.y / distance * step;
    OnFlight();
    UpdateTransform();
    for (Renderer* look : looks_) look->sortingOrder = OrderAtDepth(z) + (look == trail ? 1 : 2);
}

void Projectile::Land() {
    SetPosition(_enemyLastPosition.x, y, _enemyLastPosition.y);
    _deathCounter = deathDelay_;
    Show(false);
    if (_target) OnImpact(*_target);
}

void Projectile::Show(bool shown) {
    // The trail stays visible so that it can fade; it only stops emitting.
    for (Renderer* look : looks_) look->visible = shown || look == trail;
    if (trail) trail->emitting = shown;
}

}  // namespace game
