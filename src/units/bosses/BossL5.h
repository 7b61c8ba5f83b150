#pragma once

#include "units/bosses/WalkingBoss.h"

namespace game {

// The warden of the wood. Besides his plain swing he cracks the ground ahead of him, and has a bellow that either
// blasts those around him or heals him. On the harder difficulties a blast is followed by an area attack.
class BossL5 : public WalkingBoss {
public:
    void Configure(const Config& fields) override;
    void Spawn(const SpawnArgs& args) override;
    void OnActionEvent(std::string_view event) override;

private:
    struct SkillData {
        float blastDamage;
        float healAmount;
        float specialDamageA;
        float specialDamageB;
        float firstAttackChance;
    };
    struct Crack {
        float ahead;
        float delay;
    };

    SkillData Skill() const;
    void Fight() override { StartAttack(aoeEnable ? Act::AOE_ATTACK : Act::ATTACK); }
    void Animate(Act act, Action onComplete) override;
    const std::string& ChooseAction() const;

    void SkillAttack();
    void Blast();
    void Recover();
    Routine OpenAreaAttack();

    void CrackGround(float skillDamage, std::initializer_list<Crack> cracks);
    Routine AttackWithSpecialAttack(std::vector<Handle<UnitBase>> enemies, float skillDamage);

    Names aoeAttacks;         // on HARD, and on INSANE
    float rangeOfEffect = 0;  // of the special attack, squared
    float rangeOfSkill = 0;   // of the blast, squared
    std::string hit;
    Names skills;  // the sounds of the skill and of the special attack
    std::string blastFx;
    bool aoeEnable = false;
};

}  // namespace game
