#pragma once

#include "units/army/Soldier.h"

namespace game {

// Base of the light fighters, who open a fight with a leap whenever they have got their breath back.
class Charger : public Soldier {
public:
    void Configure(const Config& fields) override;
    void OnUpdate() override;
    void Spawn(const SpawnArgs& args) override;
    void UpdateUnitBehaviour() override;
    virtual void PlayChargeAnimation();

protected:
    Charger();

    virtual void UpdateAnimSpeed() = 0;

    // Charges or swings if the target is near enough, and tells whether it began a swing.
    bool TryStrike();

    // Three blows in ten are heard.
    static bool IsBlowHeard();

    float atkAnimationTimeScale = 1;

private:
    Names _chargeAttackAction;
    float chargeCooldownCount = 0;
};

}  // namespace game
