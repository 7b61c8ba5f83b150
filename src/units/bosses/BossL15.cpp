/*
 * Lets a walking boss fight in clips whose named events do the damage. Fight starts an attack when
 * the pause is over, Animate rolls between a plain strike and the skill, and the events that reach
 * OnActionEvent then strike the target, fire at the statue or cast a slash. The pause is counted
 * in attackSpeedTimer, which is set during the attack and runs down in OnUpdate.
 */
#include "units/bosses/BossL15.h"

#include "battle/GameManager.h"
#include "battle/camera/CameraShake.h"
#include "battle/stats/BossData.h"
#include "battle/stats/Character.h"
#include "battle/statue/Goal.h"
#include "engine/render/ParticleSystem.h"
#include "units/bosses/MiniBossProjectile1.h"
#include "units/bosses/SkillArea.h"

namespace game {
namespace {

constexpr float kStrikeRate = 0.7f;
constexpr Vec2 kSmallSlashOffset{3, 1.45f};
constexpr float kSmallSlashShare = 0.6f;
constexpr float kSmallSlashSeconds = 1.2f;

}  // namespace

void BossL15::Configure(const Config& fields) {
    WalkingBoss::Configure(fields);
    fields.Read("attack", attack);
    fields.Read("slashAttack", slashAttack);
    fields.Read("pistol", pistol);
    fields.Read("projectile", projectile);
    fields.Read("smallSlash", smallSlash);
    fields.Read("skillAttackAnimation", skillAttackAnimation);
}

void BossL15::OnCreate() {
    WalkingBoss::OnCreate();
    hugeSlash = &GetNode().Child<SkillArea>("hugeSlash");
}

void BossL15::Spawn(const SpawnArgs& args) {
    EnterOnFoot(BossData::GetMinibossData(2), args);
}

void BossL15::OnUpdate() {
    WalkingBoss::OnUpdate();
    // The clamp makes the timer land on exactly 0, the value CanAttack compares with.
    attackSpeedTimer = std::max(0.0f, attackSpeedTimer - DeltaTime());
}

BossL15::SkillStat BossL15::Skill() const {
    return {.chance = baseStat->value_1[0],
            .pistolDamage = baseStat->value_2[0] * damage,
            .slashDamage = baseStat->value_3[0] * damage};
}

void BossL15::Fight() {
    // The timer is set in mid-swing, so CanAttack turns false while the clip still plays. The
    // second test keeps the boss in his attack then; without it he would drop into idle before the
    // swing ends.
    if (CanAttack() || currentAnimation == Act::ATTACK) {
        StartAttack(Act::ATTACK);
    } else {
        UpdateAnimation(Act::IDLE);
    }
}

void BossL15::StandDown() {
    WalkingBoss::StandDown();
    // A cheer or a defeat can cut the skill off before its closing callback, so the slash is
    // switched off here too.
    hugeSlash->Disable();
}

void BossL15::Animate(Act act, Action onComplete) {
    if (act == Act::OUTRO) return PlayOnce(_animCheer.at(0), [this] { UpdateAnimation(Act::IDLE); });
    if (act != Act::ATTACK) return WalkingBoss::Animate(act, std::move(onComplete));

    if (RandomFloat(0, 1) <= Skill().chance) {
        PlaySkill(std::move(onComplete));
    } else {
        PlayStrike(std::move(onComplete));
    }
}

void BossL15::PlayStrike(Action onComplete) {
    // Attack speed can quicken the clip but not slow it: a speed of 2 gives a rate of 1.4, while
    // 0.5 still gives 0.7 and shows as a pause of 2 seconds instead.
    _skeleton->rate = kStrikeRate * std::max(1.0f, attackSpeed);
    PlayAttack(_animAction.at(0), [this, onComplete = std::move(onComplete)] {
        // The rate belongs to the skeleton and not to the clip, so it must be put back or the next
        // clip would inherit it.
        _skeleton->rate = 1;
        onComplete();
    });
}

void BossL15::PlaySkill(Action onComplete) {
    if (mode == STORYMODE::NORMAL) return PlayAttack(skillAttackAnimation.at(0), std::move(onComplete));

    // PlayOnce, unlike PlayAttack, leaves currentAnimation at ATTACK, so Fight does not go idle
    // between the opening and the second clip.
    PlayOnce(skillAttackAnimation.at(0), [this, onComplete = std::move(onComplete)] {
        UpdateAttackSpeed();
        // The mode's number is the index into the list, so the order of the clips must match that
        // of the modes.
        PlayAttack(skillAttackAnimation.at(static_cast<int>(mode)), [this, onComplete] {
            onComplete();
            hugeSlash->Disable();
        });
    });
}

void BossL15::OnActionEvent(std::string_view event) {
    if (event == "ATK") {
        PlaySound(attack);
        UpdateAttackSpeed();
        StrikeTarget();
    } else if (event == "ATK2") {
        CastSmallSlash();
    } else if (event == "ATK3") {
        FirePistol();
    } else if (event == "ATK4") {
        CastHugeSlash();
    }
}

void BossL15::FirePistol() {
    PlaySound(pistol);
    engine::Spawn<MiniBossProjectile1>(projectile)
        .Cast(*this, *GameManager::Instance().playerGoal, Skill().pistolDamage, headPivot->WorldPosition());
}

void BossL15::CastSmallSlash() {
    PlaySound(slashAttack);
    CameraShake::Instance().Vibrate(0.26f, 0.04f);
    // The offset is mirrored with the boss: facing -1 puts the slash 3 to his left, still 1.45 up.
    Node& slash = engine::Spawn(smallSlash, GetNode().WorldPosition() + kSmallSlashOffset * Vec2{Facing(), 1});
    slash.scale.x = Facing();
    slash.Get<SkillArea>().Cast(*this, kSmallSlashShare * Skill().slashDamage, true);
    Despawn(slash, kSmallSlashSeconds);
}

void BossL15::CastHugeSlash() {
    PlaySound(slashAttack);
    CameraShake::Instance().Vibrate(0.8f, 0.06f);
    // This slash is a child of the boss that is used again for later casts, so it is switched on
    // here and off by Disable, not spawned and despawned.
    hugeSlash->GetNode().SetActive(true);
    hugeSlash->Cast(*this, Skill().slashDamage, true);
    for (const char* effect : {"slashFx", "rockImpactFx"}) GetNode().Child<ParticleSystem>(effect).Play();
}

}  // namespace game
