#pragma once

#include "units/bosses/Boss.h"

namespace game {

// Base of the bosses that fight on foot. Each guards a home spot in the enemy's half and goes for whatever it sees,
// but never follows it far into the player's. Template fields: "home", as (x, z).
class WalkingBoss : public Boss {
public:
    void Configure(const Config& fields) override;
    void UpdateUnitBehaviour() override;
    bool MoveToward(float targetX, float targetZ, bool prioritizeZ, float overrideSpeed = 0) override;
    UnitBase* FindSuitableEnemy() override;
    void PlayCheerAnimation() override;
    void PlayLoseAnimation() override;

protected:
    void EnterOnFoot(const Character& row, const SpawnArgs& args);

    // Every frame that it is in reach of its target.
    virtual void Fight() { StartAttack(Act::ATTACK); }

    // Starts an attack unless one is under way. When it is over the boss strikes again, gives chase or goes home.
    void StartAttack(Act attack);

    // Plays the last clip of an attack.
    void PlayAttack(std::string_view clip, Action onComplete);

    // The plain blow.
    void StrikeTarget();

private:
    void Guard();
    void Chase();
    void AfterAttack();

    Vec2 home_{0};
    bool hasRoared_ = false;
};

}  // namespace game
