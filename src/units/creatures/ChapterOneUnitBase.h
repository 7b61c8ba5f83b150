#pragma once

#include "units/base/Monster.h"

namespace game {

class BossL10;

// Base of the horror's brood. A creature sprouts where it is summoned and stays there, attacking whatever comes within
// its reach, until it dies or the battle ends. Its rig looks left, the other way from a soldier's.
// Template fields: "summonAnimation", the sound "attack"; and it may have a child "spawnFx".
class ChapterOneUnitBase : public Monster {
public:
    // Takes a creature from the pool and plants it at `spot`, which is (x, z).
    static ChapterOneUnitBase& Summon(std::string_view creature, Vec2 spot, int level);

    void Configure(const Config& fields) override;
    void OnUpdate() override;
    void Spawn(const SpawnArgs& args) override;
    void Kill(UnitBase* source, bool knock, bool withDivinePunishment) override;
    UnitBase* FindSuitableEnemy() override;
    void OnActionEvent(std::string_view event) override;

    void SetMyBoss(BossL10& boss);

protected:
    struct Breed {
        int statRow;
        float smaller = 0;  // how much its size may differ from its template's
        float larger = 0;
        float slowestIdle = 0.3f;
        float attackRate = 1;
    };

    explicit ChapterOneUnitBase(const Breed& breed) : breed_(breed) {}

    // When its attack lands, unless it has no target by then.
    virtual void Strike() = 0;

    virtual void OnSprouted() {}
    virtual void OnAttackStarted() {}
    virtual void OnAttackEnded();
    virtual bool IsBusy() const { return !hasSprouted_; }

    std::string attack;

private:
    void Animate(Act act, Action onComplete) override;
    void Sprout();
    void Turn(bool toLeft);

    const Breed breed_;
    std::string summonAnimation;
    float uniqueScale = 1;
    Handle<BossL10> myBoss;
    bool hasSprouted_ = false;
};

}  // namespace game
