#pragma once

#include <string>

#include "units/missiles/Projectile.h"

namespace game {

// A creature's burr. It flies level and follows its target even when that is knocked over, but vanishes if it dies.
// Template fields: "speed", "despawnDelay", the template "impactFx" and the sound "impact".
class Unit4Projectile1 : public Projectile {
public:
    Unit4Projectile1() : Projectile(kDespawnDelay) {}

    void Configure(const Config& fields) override;

    // It starts ahead of the given point. A thrower with a positive `localScaleX` looks left.
    void Spawn(UnitBase& thrower, UnitBase& target, float blow, float px, float py, float pz, float localScaleX);

protected:
    void OnImpact(UnitBase& target) override;

private:
    static constexpr float kDespawnDelay = 0.6f;

    bool CanFollow(const UnitBase& target) const override;
    bool FliesOnAlone() const override { return false; }

    float speed = 10;
    std::string impactFx;
    std::string impact;
    float damage = 0;
    Handle<UnitBase> owner;
};

// A spore, which also poisons.
class Unit4Projectile2 : public Unit4Projectile1 {
private:
    void OnImpact(UnitBase& target) override;
};

}  // namespace game
