/*
 * Moves a boss between guarding his home, chasing and fighting. UpdateUnitBehaviour picks the step
 * from the state, Guard and Chase look for a target and change the state, and AfterAttack chooses
 * what follows a finished attack. The target is shared by all of these and by StrikeTarget.
 */
#include "units/bosses/WalkingBoss.h"

#include "foundation/sound/SoundManager.h"

namespace game {
namespace {

constexpr float kLeashX = -5.5f;  // it neither takes a target nor keeps one beyond this line

}  // namespace

void WalkingBoss::Configure(const Config& fields) {
    Boss::Configure(fields);
    fields.Read("home", home_);
}

void WalkingBoss::EnterOnFoot(const Character& row, const SpawnArgs& args) {
    Enter(row, args);
    state = UnitState::FORMATION;
    UpdateAnimation(Act::IDLE);
}

void WalkingBoss::UpdateUnitBehaviour() {
    PreventDead();
    if (IsStunned()) return;
    // This comes before the switch, so a boss past the line turns back in the same frame instead
    // of chasing one step more.
    if (state == UnitState::RETREAT || (state == UnitState::INTERCEPT && x <= kLeashX)) BackToFormation();

    switch (state) {
        case UnitState::FORMATION: return Guard();
        case UnitState::INTERCEPT: return Chase();
        case UnitState::ATTACK: return InSafeZone(x) && x > kLeashX ? Fight() : BackToFormation();
        case UnitState::CHEER: return UpdateAnimation(Act::IDLE);
        default: return;
    }
}

void WalkingBoss::Guard() {
    UpdateAnimation(MoveToward(home_.x, home_.y, true) ? Act::IDLE : Act::MOVE);
    if (!InWideZone(x)) return;
    target = FindSuitableEnemy();
    // An enemy at -5 is chased, but one at -5.5 or beyond is left alone and he stays on guard.
    if (!target || target->x <= kLeashX) return;
    state = UnitState::INTERCEPT;
    // The exchange returns the old flag, so the roar sounds at the first sighting and not at later
    // ones.
    if (!std::exchange(hasRoared_, true)) SoundManager::Instance().PlaySfxRewind(roar);
}

void WalkingBoss::Chase() {
    // The choice is made afresh on each call, so he turns to a nearer enemy if one appears.
    target = FindSuitableEnemy();
    if (!target || !InWideZone(target->x) || !InWideZone(x)) {
        BackToFormation();
    } else if (RangeToTarget(*target) <= attackRange) {
        state = UnitState::ATTACK;
    } else {
        MoveToward(target->x, target->z, false);
        UpdateAnimation(Act::MOVE);
    }
}

// At home it looks towards the player.
bool WalkingBoss::MoveToward(float targetX, float targetZ, bool prioritizeZ, float /*overrideSpeed*/) {
    // This is read before the move, which may change x. With no distance left to cover sideways,
    // the move gives no side to face.
    const bool isLevel = targetX == x;
    const bool arrived = Boss::MoveToward(targetX, targetZ, prioritizeZ);
    if (isLevel) ResetScale();
    return arrived;
}

UnitBase* WalkingBoss::FindSuitableEnemy() {
    UnitBase* nearestEnemy = FindNearestEnemy();
    return nearestEnemy && RangeToTarget(*nearestEnemy) <= interceptRange ? nearestEnemy : nullptr;
}

void WalkingBoss::StartAttack(Act attack) {
    UpdateAnimation(attack, [this] { AfterAttack(); });
}

void WalkingBoss::PlayAttack(std::string_view clip, Action onComplete) {
    PlayOnce(clip, [this, onComplete = std::move(onComplete)] {
        // The act is cleared before the callback, or the finished attack would still count as
        // under way and block the next one.
        currentAnimation = Act::NONE;
        onComplete();
    });
}

void WalkingBoss::AfterAttack() {
    // A target that still stands is kept, even if another enemy is nearer by now.
    if (!target || !target->IsStanding()) target = FindSuitableEnemy();
    if (!target) return BackToFormation();
    state = RangeToTarget(*target) > attackRange ? UnitState::INTERCEPT : UnitState::ATTACK;
}

void WalkingBoss::StrikeTarget() {
    // The target may have gone between the start of the clip and its event.
    if (target) target->Hit(damage, *this, false, true, true);
}

void WalkingBoss::PlayCheerAnimation() {
    StandDown();
    UpdateAnimation(_animCheer.empty() ? Act::IDLE : Act::OUTRO);
}

void WalkingBoss::PlayLoseAnimation() {
    StandDown();
    Boss::PlayLoseAnimation();
}

}  // namespace game
