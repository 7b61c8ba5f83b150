#pragma once

#include <string>

#include "units/missiles/Projectile.h"

namespace game {

class Mage;

// A mage's bolt. It flies level and bursts on up to three enemies around its target.
class MagicMissile : public Projectile {
public:
    static constexpr float DEATH_DELAY = 0.4f;

    MagicMissile() : Projectile(DEATH_DELAY) {}

    void Configure(const Config& fields) override;

    // It starts ahead of the given point, the way that `localScaleX` faces. Without a target it fizzles out that way.
    void Spawn(Mage& owner, UnitBase* target, float blow, float px, float py, float pz, float localScaleX);

private:
    void OnImpact(UnitBase& target) override;

    std::string softStarVFX;
    std::string explosionClip;
    Handle<Mage> _owner;
    float damage = 0;
};

}  // namespace game
