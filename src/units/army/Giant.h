#pragma once

#include "units/army/Soldier.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class WeaponTrail;

// The heaviest unit. Each swing hits up to five in front of him, every so many is a slam that throws them back, and
// when one giant sees an enemy all his brothers come.
class Giant : public Soldier {
public:
    Giant();

    bool isBoss = false;  // guards a spot at the enemy's end, and his death wins the battle

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void Spawn(const SpawnArgs& args) override;
    void OnUpdate() override;
    void Kill(UnitBase* source, bool knock, bool withDivinePunishment) override;
    void PlayActionAnimation() override;
    void OnActionEvent(std::string_view event) override;
    UnitBase* FindSuitableEnemy() override;
    void SlowlyHeal(float percent, float duration) override;

private:
    bool KeepsLane() const override { return true; }
    Vec2 FormationSpot() override;
    void EngageTarget() override;
    void Swing();
    void RaiseDust(bool walking);
    Routine HealOverTime(float percent, float duration);

    Names atkClip;  // a swing, a slam
    std::string vfxRock;
    ParticleSystem* vfxRockImpact = nullptr;  // the dust at his feet
    WeaponTrail* weaponTrail = nullptr;
    int value1 = 0;    // every so many swings is a slam
    float value2 = 1;  // a slam's damage, in swings
    int countAttack = 0;
    bool specialAttack = false;
    Task SlowlyHealRoutine;
};

}  // namespace game
