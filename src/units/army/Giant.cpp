/*
 * Runs the giant's fight as a count of swings. PlayActionAnimation counts them and marks the slam,
 * and the clip's action event calls Swing, which uses the mark up and strikes those in front.
 * Targets are sought partly for the whole kind, through a shared engaged flag, and isBoss changes
 * his post, his targets and what his death does.
 */
#include "units/army/Giant.h"

#include "battle/GameManager.h"
#include "battle/army/Formation.h"
#include "battle/camera/CameraShake.h"
#include "battle/stats/Character.h"
#include "battle_ui/effects/WeaponTrail.h"
#include "engine/render/ParticleSystem.h"

namespace game {
namespace {

constexpr float kDefendLead = 3.5f;
constexpr float kEntryShift = 1.5f;  // to the right on both sides
constexpr float kRearGuardDistance = 27.5f;
constexpr float kVanguardMirror = 5.5f;
constexpr float kSpearmanReach = 1.2f;  // in attack ranges
constexpr int kMostVictims = 5;
constexpr Vec2 kBossPost{16.5f, 3};
constexpr float kBossLine = 5;

}  // namespace

Giant::Giant() : Soldier(kDefendLead) {}

void Giant::Configure(const Config& fields) {
    Soldier::Configure(fields);
    fields.Read("atkClip", atkClip);
    fields.Read("vfxRock", vfxRock);
    fields.ReadOptional("isBoss", isBoss);
}

void Giant::OnCreate() {
    Soldier::OnCreate();
    weaponTrail = &GetNode().Child<WeaponTrail>("weaponTrail");
    vfxRockImpact = &GetNode().Child<ParticleSystem>("dust");
}

void Giant::Spawn(const SpawnArgs& args) {
    SpawnArgs shifted = args;
    shifted.px += kEntryShift;
    Soldier::Spawn(shifted);
    countAttack = 0;
    specialAttack = false;
    value1 = TruncateToInt(baseData->value_1.at(0));
    value2 = baseData->value_2.at(0);
}

Vec2 Giant::FormationSpot() {
    using enum GlobalOrder;
    if (isBoss) return kBossPost;
    Vec2 slot = OwnFormation().GetPositionInFormation(*this);
    // For a slot x of -4, an enemy giant gets 4 in either case. A player's giant gets -4 - 27.5 =
    // -31.5 in the first and 5.5 + 4 = 9.5 in the second.
    if (IsOutOfStep(ATTACK, DEFEND)) slot.x = IsEnemy() ? -slot.x : slot.x - kRearGuardDistance;
    if (IsOutOfStep(DEFEND, ATTACK)) slot.x = IsEnemy() ? -slot.x : kVanguardMirror - slot.x;
    return slot;
}

void Giant::EngageTarget() {
    GameManager::Instance().SetstateUnit(UnitType::GIANT, IsEnemy(), UnitState::INTERCEPT);
}

UnitBase* Giant::FindSuitableEnemy() {
    if (!isBoss) {
        if (state == UnitState::FORMATION) return Soldier::FindSuitableEnemy();
        // Once out of formation he prefers a spearman a little beyond his reach: with an
        // attackRange of 2, up to 2.4 away.
        if (UnitBase* spearman = FirstEnemyWithin(UnitType::SPEAR, attackRange * kSpearmanReach)) {
            return InSafeZone(spearman->x) ? spearman : Soldier::FindSuitableEnemy();
        }
    }

    UnitBase* enemy = FindNearestEnemy();
    // An enemy boss already engaged gives up a foe whose x is below 5: one at 4 is dropped, one at
    // 6 is still fought.
    const bool leavesPost = enemy && isBoss && IsEnemy() && KindIsEngaged() && enemy->x < kBossLine;
    if (enemy && MayEngage(*enemy, kHoldLine) && !leavesPost) return enemy;
    // The flag belongs to the kind, so one giant who finds nobody clears it for his brothers too.
    KindIsEngaged() = false;
    return nullptr;
}

void Giant::OnUpdate() {
    const Vec2 before = GroundPoint();
    Soldier::OnUpdate();
    // With no time passing he cannot have walked, and the dust is left as it was rather than
    // stopped.
    if (DeltaTime() > 0) RaiseDust(GroundPoint() != before);
}

void Giant::RaiseDust(bool walking) {
    vfxRockImpact->sortingOrder = GetOrder() + 1;
    if (walking == vfxRockImpact->IsEmitting()) return;
    if (walking) {
        vfxRockImpact->Play();
    } else {
        vfxRockImpact->Stop();
    }
}

void Giant::PlayActionAnimation() {
    // With value1 at 3, two plain swings are followed by a slam and the count starts again. At 0
    // or less the count never matches and he never slams.
    specialAttack = ++countAttack == value1;
    if (specialAttack) countAttack = 0;
    _skeleton->rate = attackSpeed * (specialAttack ? timeAnimSpecial : timeAnimAttack);
    PlayOnce(_animAction.at(specialAttack ? 1 : 0), [this] { Retarget(); });
}

void Giant::OnActionEvent(std::string_view event) {
    if (event == ACTION_EVENT) Swing();
    if (event == "VFX_Giant1") weaponTrail->Active(1, GetOrder(), attackSpeed * 1.2f);
    if (event == "VFX_Giant2") weaponTrail->Active(0, GetOrder(), attackSpeed * 1.4f);
}

void Giant::Swing() {
    // Taking the mark down here means that a further action event before the next swing begins
    // lands as a plain blow.
    const bool slam = std::exchange(specialAttack, false);
    PlaySound(atkClip.at(slam ? 1 : 0));
    if (slam) {
        CameraShake::Instance().Vibrate(0.35f, 0.05f);
        if (target) engine::Spawn(vfxRock, target->GetNode().WorldPosition());
    }

    const auto inReach = [this](const UnitBase& enemy) {
        return IsFacing(enemy) && RangeToTarget(enemy) <= attackRange;
    };
    // Victims are picked at the moment of the blow, so the target goes unhurt if he has left the
    // reach, and others there are struck. With damage 20 and value2 at 1.5, a slam deals 30.
    for (UnitBase* victim : FirstEnemies(kMostVictims, inReach)) {
        victim->Hit(slam ? damage * value2 : damage, *this, slam, true, true);
    }
}

void Giant::SlowlyHeal(float percent, float duration) {
    SlowlyHealRoutine.Stop();
    SlowlyHealRoutine = StartRoutine(HealOverTime(percent, duration));
}

Routine Giant::HealOverTime(float percent, float duration) {
    EnableBoosterVFX(true, kHealingAura);
    // Heals at once and then each second while he lives: a duration of 2.5 gives three heals, at
    // 0, 1 and 2. With healthMax 200 and percent 5, each is 10.
    for (int elapsed = 0; static_cast<float>(elapsed) < duration && live; ++elapsed) {
        Heal(healthMax / 100 * percent);
        co_await Seconds(1);
    }
    EnableBoosterVFX(false);
}

// Nothing throws a giant, not even the blow that fells him.
void Giant::Kill(UnitBase* source, bool /*knock*/, bool withDivinePunishment) {
    // A second call on a dead giant stops here, so a boss cannot report the win twice.
    if (!live) return;
    Soldier::Kill(source, false, withDivinePunishment);
    if (isBoss && !withDivinePunishment) GameManager::Instance().Win();
}

}  // namespace game
