#pragma once

#include "units/army/Charger.h"

namespace game {

class Mage;

// The small fighter that a mage summons. It does nothing until it has climbed out of the ground.
class Minion : public Charger {
public:
    void Configure(const Config& fields) override;
    void Spawn(const SpawnArgs& args) override;
    void UpdateUnitBehaviour() override;
    void PlayKnockBackAnimation() override;
    void OnActionEvent(std::string_view event) override;
    void MultiplyAttackSpeed() override;

    // Its death frees a place in this mage's count.
    void SetMage(Mage* summoner);

private:
    bool KeepsLane() const override { return IsEnemy() && IsDefending(); }
    void UpdateAnimSpeed() override;
    void StepIntercept() override;
    void ReportDeath() override;
    void HandleMageDie() { mage = nullptr; }

    Names _spawnAnimation;
    std::string atkClip;
    Handle<Mage> mage;
    bool isSpawning = false;
};

}  // namespace game
