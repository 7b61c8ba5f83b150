#pragma once

#include "units/army/Soldier.h"

namespace game {

class WeaponTrail;

// The shield bearer. About one attack in four is a bash that knocks the target over.
class Spearman : public Soldier {
public:
    Spearman();

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void Spawn(const SpawnArgs& args) override;
    void UpdateUnitBehaviour() override;
    void Hit(float blow, UnitBase& source, bool knock, bool counter, bool enableBlood) override;
    void PlayActionAnimation() override;
    void OnActionEvent(std::string_view event) override;
    void ChangeBlockDamagePercent(float percent, float duration) override;

private:
    bool KeepsLane() const override { return IsEnemy() || IsDefending(); }
    void Strike();

    Names _shieldBashAction;
    Names hitClip;  // a bash, a thrust, a blow on a statue
    WeaponTrail* weaponTrail = nullptr;
    bool _nextHitIsABash = false;
    float blockPercent = 0;
    Task BlockDamageRoutine;
};

}  // namespace game
