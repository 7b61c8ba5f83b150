#pragma once

#include "units/bosses/WalkingBoss.h"

namespace game {

class EnergyBall;

// The king of the cursed coast. Every so often he stops behind a shield and gathers a ball to hurl at the player's
// statue. Breaking the shield in time spoils the ball, but on INSANE it also lets loose a wave that slays the wounded.
class BossL20 : public WalkingBoss {
public:
    void Configure(const Config& fields) override;
    void Spawn(const SpawnArgs& args) override;
    void UpdateUnitBehaviour() override;
    void Kill(UnitBase* source, bool knock, bool withDivinePunishment) override;
    void OnActionEvent(std::string_view event) override;

    bool IsShielded() const { return isActiveShield; }

private:
    struct SkillData {
        float shieldStrength;
        float chargeTime;
        float chargeCooldown;
        float ballDamage;
        float waveDamage;
        float executeThreshold;  // the share of its health below which the wave kills a unit
    };

    SkillData Skill() const;
    void Animate(Act act, Action onComplete) override;
    void Suffer(float blow, UnitBase& source) override;
    void StandDown() override;
    void FootstepEffect();

    Routine ChargingCooldown();
    void Charge();
    Routine Charging(float chargeTime);
    void EndCharge();
    void DismissBall();

    void CreateShield();
    void EnableShield(bool value);
    void BreakShield();
    void ReleaseEnergyWave();

    std::string attack, footstep, activeShield, breakShield, chargeEnergy, fireEnergyBall, energyWave;  // sounds
    std::string energyBall, footstepFx, breakFx, waveFx;                                                // templates
    Names chargeAnimation1;  // its start, its loop and the throw

    bool isActiveShield = false;
    float shield = 0;  // what is left of its strength
    Task charge;
    Handle<EnergyBall> currentEnergyBall;
};

}  // namespace game
