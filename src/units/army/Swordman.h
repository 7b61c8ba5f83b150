#pragma once

#include "units/army/Charger.h"

namespace game {

class WeaponTrail;

// The plain foot soldier. He goes for a mage whenever one is close.
class Swordman : public Charger {
public:
    void Configure(const Config& fields) override;
    void OnCreate() override;
    void PlayMoveAnimation() override;
    void OnActionEvent(std::string_view event) override;
    UnitBase* FindSuitableEnemy() override;
    void MultiplyAttackSpeed() override;

private:
    bool IsDefending() const override;
    bool KeepsLane() const override { return true; }
    void UpdateAnimSpeed() override;
    void StepIntercept() override;
    void Slash();

    Names slashCips;  // the last one is a blow on a statue
    WeaponTrail* weaponTrail = nullptr;
};

}  // namespace game
