#pragma once

#include "units/bosses/WalkingBoss.h"

namespace game {

class SkillArea;

// The pirate lord. He pauses between the strokes of his cutlass, and now and then fires his pistol at the player's
// statue in place of one. On the harder difficulties a slash follows the shot: a small one, or a huge one.
class BossL15 : public WalkingBoss {
public:
    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void Spawn(const SpawnArgs& args) override;
    void OnActionEvent(std::string_view event) override;

private:
    struct SkillStat {
        float chance;
        float pistolDamage;
        float slashDamage;
    };

    SkillStat Skill() const;
    bool CanAttack() const { return attackSpeedTimer == 0; }
    void UpdateAttackSpeed() { attackSpeedTimer = 1 / attackSpeed; }

    void Fight() override;
    void StandDown() override;
    void Animate(Act act, Action onComplete) override;
    void PlayStrike(Action onComplete);
    void PlaySkill(Action onComplete);

    void FirePistol();
    void CastSmallSlash();
    void CastHugeSlash();

    std::string attack, slashAttack, pistol;  // sounds
    std::string projectile, smallSlash;       // templates
    Names skillAttackAnimation;               // the opening, and what follows it on HARD and on INSANE
    SkillArea* hugeSlash = nullptr;
    float attackSpeedTimer = 0;  // seconds until the next attack may start
};

}  // namespace game
