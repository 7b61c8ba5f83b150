#pragma once

#include "units/army/Soldier.h"

namespace game {

// The caster. He throws missiles that burst on a group, and breaks off now and then to summon a minion.
class Mage : public Soldier {
public:
    static constexpr float SPAWN_DISTANCE = 1;  // missiles and minions appear this far in front of him
    static constexpr float MAGIC_START_Y = 0.7f;

    Mage();

    int minionCount = 0;
    int maxMinionCount = 0;
    float affectRange = 0;  // the radius of a missile's burst
    Names lstVfxExplosion;

    void Configure(const Config& fields) override;
    void OnUpdate() override;
    void Spawn(const SpawnArgs& args) override;
    void UpdateUnitBehaviour() override;
    void OnActionEvent(std::string_view event) override;
    void ChangeMinionAmountPerCast(int amount, float duration) override;
    virtual void PlayMagicAnimation();

private:
    void LaunchMissile();
    void SummonMinion();

    std::string magicTemplate;
    std::string vfxGroundExplosion;
    std::string atkClip;
    std::string minionSpawnClip;
    Names _magicAction;
    float magicCooldown = 0;
    float _magicCooldownCount = 0;
    int numOfMinionCanBeSpawned = 1;
    Task changeNumOfMinionPerCast;
};

}  // namespace game
