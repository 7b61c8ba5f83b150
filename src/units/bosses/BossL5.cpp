/*
 * Gives a walking boss several attack clips and lets their events decide what each does: a plain
 * blow, cracks in the ground, or a skill that blasts or heals. Animate and ChooseAction pick the
 * clip, and OnActionEvent starts the effect. A blast on the harder modes opens a window through
 * aoeEnable, during which Fight asks for the area attack. The window closes when that attack ends
 * or its time runs out.
 */
#include "units/bosses/BossL5.h"

#include "battle/camera/CameraShake.h"
#include "battle/stats/BossData.h"
#include "battle/stats/Character.h"
#include "battle_ui/effects/EffectManager.h"
#include "foundation/util/Vibration.h"

namespace game {
namespace {

constexpr float kSecondsUntilAreaAttack = 3;
constexpr float kAreaAttackWindow = 5;
constexpr float kSecondsBetweenVictims = 0.02f;
constexpr float kHealNumberRise = 2;
constexpr int kQuakeMilliseconds = 60;

bool IsWithin(const UnitBase& boss, const UnitBase& unit, float squaredRange) {
    // Both sides are squared, which saves a root. A range field of 25 reaches 5 units, so a unit 3
    // across and 4 away in depth lies on the edge and counts as inside.
    const Vec2 way = unit.GroundPoint() - boss.GroundPoint();
    return glm::dot(way, way) <= squaredRange;
}

}  // namespace

void BossL5::Configure(const Config& fields) {
    WalkingBoss::Configure(fields);
    fields.Read("aoeAttacks", aoeAttacks);
    fields.Read("rangeOfEffect", rangeOfEffect);
    fields.Read("rangeOfSkill", rangeOfSkill);
    fields.Read("hit", hit);
    fields.Read("skills", skills);
    fields.Read("blastFx", blastFx);
}

void BossL5::Spawn(const SpawnArgs& args) {
    EnterOnFoot(BossData::GetMinibossData(1), args);
}

BossL5::SkillData BossL5::Skill() const {
    return {.blastDamage = baseStat->value_1[0] * damage,
            .healAmount = baseStat->value_2[0] * healthMax,
            .specialDamageA = baseStat->value_3[0] * damage,
            .specialDamageB = baseStat->value_4[0] * damage,
            .firstAttackChance = baseStat->value_5[0]};
}

void BossL5::Animate(Act act, Action onComplete) {
    if (act == Act::ATTACK) return PlayAttack(ChooseAction(), std::move(onComplete));
    if (act != Act::AOE_ATTACK) return WalkingBoss::Animate(act, std::move(onComplete));

    PlayAttack(aoeAttacks.at(mode == STORYMODE::INSANE ? 1 : 0), [this, onComplete = std::move(onComplete)] {
        // A finished area attack closes the window early, so the next attack is an ordinary one.
        aoeEnable = false;
        onComplete();
    });
}

const std::string& BossL5::ChooseAction() const {
    if (RandomFloat(0, 1) < Skill().firstAttackChance) return _animAction.at(0);
    // RandomInt leaves out its upper bound, so four clips give 1, 2 or 3. The list needs at least
    // two clips, or there is nothing to pick here.
    return _animAction.at(RandomInt(1, static_cast<int>(_animAction.size())));
}

void BossL5::OnActionEvent(std::string_view event) {
    if (event == "MiniBoss_ATK") {
        if (target) PlaySound(hit);
        StrikeTarget();
    } else if (event == "MiniBoss_ATK2") {
        CrackGround(Skill().specialDamageA, {{3, 0}, {6, 0.1f}});
    } else if (event == "MiniBoss_ATK3") {
        CrackGround(Skill().specialDamageB, {{5, 0}, {6, 0.1f}, {7, 0.2f}, {8, 0.3f}});
        Vibration::Vibrate(kQuakeMilliseconds);
    } else if (event == "MiniBoss_ATKSkill1") {
        SkillAttack();
    }
}

void BossL5::SkillAttack() {
    PlaySound(skills.at(0));
    // With the upper bound left out this yields 0 or 1, an even chance of blast or heal.
    if (RandomInt(0, 2) == 0) {
        Blast();
    } else {
        Recover();
    }
}

void BossL5::Blast() {
    engine::Spawn(blastFx, GetNode().WorldPosition());
    for (UnitBase* victim : EnemiesThat([this](const UnitBase& unit) { return IsWithin(*this, unit, rangeOfSkill); })) {
        victim->Hit(Skill().blastDamage, *this, true, true, true);
    }
    if (mode != STORYMODE::NORMAL) StartRoutine(OpenAreaAttack());
}

void BossL5::Recover() {
    const float amount = Skill().healAmount;
    Heal(amount);
    EffectManager& effects = EffectManager::Instance();
    const Vec2 feet = GetNode().WorldPosition();
    effects.SpawnHitEffect(feet.x, feet.y, amount, effects.healColor, kHealNumberRise);
    effects.SpawnHealEffect(*bodyPivot);
}

Routine BossL5::OpenAreaAttack() {
    // Counted from the blast, the window is open from second 3 to second 8.
    co_await Seconds(kSecondsUntilAreaAttack);
    aoeEnable = true;
    co_await Seconds(kAreaAttackWindow);
    aoeEnable = false;
}

void BossL5::CrackGround(float skillDamage, std::initializer_list<Crack> cracks) {
    // The enemies are copied into handles because the routine lasts over several frames, in which
    // the live list may change and units may vanish.
    StartRoutine(AttackWithSpecialAttack({Enemies().begin(), Enemies().end()}, skillDamage));
    CameraShake::Instance().Vibrate(0.26f, 0.04f);
    // The delays stagger the look of the cracks alone. The damage routine above does not wait for
    // them.
    for (const Crack& crack : cracks) EffectManager::Instance().SpawnCrack(*this, crack.ahead, crack.delay);
}

Routine BossL5::AttackWithSpecialAttack(std::vector<Handle<UnitBase>> enemies, float skillDamage) {
    PlaySound(skills.at(1));
    for (const Handle<UnitBase>& unit : enemies) {
        // Each unit is tested when its turn comes, so one that has died, fallen or left the area
        // since the blow is passed over, and costs no wait.
        if (!unit || !unit->IsStanding() || !IsFacing(*unit) || !IsWithin(*this, *unit, rangeOfEffect)) continue;
        unit->Hit(skillDamage, *this, true, true, true);
        // The hits ripple through the crowd: the eleventh victim is struck about 0.2 seconds after
        // the first.
        co_await Seconds(kSecondsBetweenVictims);
    }
}

}  // namespace game
