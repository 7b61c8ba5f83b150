#pragma once

#include "battle/field/ObjectBase.h"

namespace engine {
class Trail;
}

namespace game {

class UnitBase;

// Base of what flies after a unit. A target that dies or is knocked over is lost, and the flight ends harmlessly where
// it was last seen. A spent projectile lingers unseen, so that its trail can fade, and then goes back to the pool.
class Projectile : public ObjectBase {
public:
    void OnCreate() override;
    void OnUpdate() override;

protected:
    explicit Projectile(float deathDelay) : deathDelay_(deathDelay) {}

    // Starts a flight from where it is. Without a target it flies to `aim`.
    void Launch(UnitBase* target, Vec2 aim, float speed);

    // For the kinds that lose a target in another way, or vanish as soon as they have.
    virtual bool CanFollow(const UnitBase& target) const;
    virtual bool FliesOnAlone() const { return true; }

    // After every step over the ground.
    virtual void OnFlight() {}

    // At the end of the flight, unless the target was lost.
    virtual void OnImpact(UnitBase& target) = 0;

    Vec2 _enemyLastPosition{0};
    float deathDelay_;

private:
    void Fly();
    void Land();
    void Show(bool shown);

    Handle<UnitBase> _target;
    float _speed = 0;
    float _deathCounter = 0;  // 0 while it flies
    std::vector<Renderer*> looks_;
    Trail* trail = nullptr;
};

}  // namespace game
