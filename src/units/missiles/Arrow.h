#pragma once

#include "units/missiles/Projectile.h"

namespace game {

// Follows its target over the ground in an arc that is the higher the longer the shot.
class Arrow : public Projectile {
public:
    static constexpr float ARC_HEIGHT_MAX = 2;  // of a shot as long as DISTANCE_MAX
    static constexpr float DISTANCE_MAX = 10;
    static constexpr float DEATH_DELAY = 1;

    Arrow() : Projectile(DEATH_DELAY) {}

    // An arrow of a rain does half the damage, and flies higher and at a speed of its own.
    void Spawn(UnitBase& owner, UnitBase& target, float damage, float px, float py, float pz, bool isArcherRainActive);

private:
    void OnFlight() override;
    void OnImpact(UnitBase& target) override;

    Handle<UnitBase> _owner;
    float _damage = 0;
    float _arcHeight = 0;
    float _startHeight = 0;
    float _endHeight = 0;
    Vec2 _startPosition{0};
    float oldX = 0;
};

}  // namespace game
