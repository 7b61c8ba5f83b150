#pragma once

#include "units/bosses/StatueShot.h"

namespace game {

// The orb that the king gathers over his head.
class EnergyBall : public StatueShot {
public:
    // It swells for `chargeTime`, which shows the player how long is left.
    void Init(UnitBase& statue, UnitBase& ownerUnit, float blow, float chargeTime);

    void Fire();

    // Lets it fizzle out where it is.
    void Despawn();

private:
    void OnHit() override;
    void StopGathering();

    Task swelling_;
};

}  // namespace game
