/*
 * Runs a unit's state machine, one step a frame. While the battle is on, OnUpdate applies a
 * standing retreat order and then runs the step for the current state; afterwards the unit only
 * cheers or mourns. FORMATION looks for an enemy and hands it to EngageTarget, INTERCEPT walks up
 * to it, ATTACK starts the blow, and a lost target leads back to FORMATION. The steps share state
 * and target, and most movement goes through MoveToward, whose result tells them whether the unit
 * has arrived.
 */
#include "battle/GameManager.h"
#include "battle/army/Army.h"
#include "battle/army/Formation.h"
#include "battle/field/UnitManager.h"
#include "foundation/GlobalSetting.h"
#include "units/base/UnitBase.h"

namespace game {
namespace {

constexpr float kRecoverSeconds = 1;
constexpr float kDefendersReach = 5;      // how far into the other half a defending army strikes
constexpr float kRearGuardDistance = 33;  // a kind that defends while the player's army attacks stays this far behind
constexpr float kEndlessRetreatExtra = 3;
constexpr float kInLane = 0.001f;  // a heading with no more depth in it than this is straight along the field

}  // namespace

void UnitBase::OnUpdate() {
    ObjectBase::OnUpdate();
    if (!GameManager::Instance().isPlaying()) return StepAfterBattle();

    const bool takesOrders =
        type != UnitType::BASE_ARCHER && !isBossType && state != UnitState::DEAD && state != UnitState::NONE;
    // Applied anew each frame over whatever the last step chose, ATTACKING included, so the other
    // steps need not look for this order. StepRetreat leads back to the formation once it is
    // lifted.
    if (takesOrders && OwnArmy().HasOrder(type, GlobalOrder::RETREAT)) state = UnitState::RETREAT;
    UpdateUnitBehaviour();
}

void UnitBase::StepAfterBattle() {
    using enum UnitState;
    if (state == ATTACKING || state == DISABLED || state == RECOVER || state == DEAD || state == CHEER) return;
    const GameResult result = GameManager::Instance().gameResult();
    if (result != GameResult::WIN && result != GameResult::LOSE) return;

    // CHEER is one of the states that return above, so the clip is chosen once and not restarted
    // each frame.
    state = CHEER;
    ResetRates();
    // The sides read the result in opposite ways: on LOSE a player's unit gets false != false and
    // mourns, an enemy gets false != true and cheers.
    if ((result == GameResult::WIN) != _enemy) {
        PlayCheerAnimation();
    } else {
        PlayLoseAnimation();
    }
}

void UnitBase::UpdateUnitBehaviour() {
    // Comes before the switch, so that a unit whose health ran out without a call to Kill is
    // already DEAD when its state is read.
    PreventDead();
    if (IsStunned()) return;

    switch (state) {
        case UnitState::NONE: return PlayIdleAnimation();
        case UnitState::FORMATION: return StepFormation();
        case UnitState::INTERCEPT: return StepIntercept();
        case UnitState::ATTACK: return StepAttack();
        case UnitState::RETREAT: return StepRetreat();
        case UnitState::DISABLED: return HandleKnockBack();
        case UnitState::RECOVER: return StepRecover();
        case UnitState::DEAD: return StepDead();
        case UnitState::ATTACKING:
        case UnitState::SPECIAL:
        case UnitState::CHEER: return;
    }
}

void UnitBase::StepFormation() {
    const Vec2 spot = FormationSpot();
    if (MoveToward(spot.x, spot.y, true)) {
        PlayIdleAnimation();
        ResetScale();
    } else {
        PlayMoveAnimation();
    }
    // A unit still outside the field goes on walking to its place but does not look for enemies
    // yet.
    if (!InWideZone(x)) return;
    target = FindSuitableEnemy();
    if (target) EngageTarget();
}

// The formation follows the army's order, so a kind with an order of its own finds its place from that slot.
Vec2 UnitBase::FormationSpot() {
    using enum GlobalOrder;
    Formation& formation = OwnFormation();
    const Vec2 slot = formation.GetPositionInFormation(*this);
    if (_enemy) return IsOutOfStep(ATTACK, DEFEND) || IsOutOfStep(DEFEND, ATTACK) ? -slot : slot;

    // A slot at x = 10 becomes x = -23 at the same depth.
    if (IsOutOfStep(ATTACK, DEFEND)) return {slot.x - kRearGuardDistance, slot.y};
    if (IsOutOfStep(DEFEND, ATTACK)) return {-slot.x, slot.y};
    if (IsOutOfStep(RETREAT, ATTACK)) return formation.GetPositionAttack(*this);
    if (IsOutOfStep(RETREAT, DEFEND)) return formation.GetPositionDefense(*this);
    return slot;
}

Formation& UnitBase::OwnFormation() const {
    return *GameManager::Instance().SideOf(_enemy).formation;
}

bool UnitBase::IsOutOfStep(GlobalOrder armyOrder, GlobalOrder kindOrder) const {
    const Army& army = OwnArmy();
    return army.globalOrder == armyOrder && army.HasOrder(type, kindOrder);
}

void UnitBase::StepIntercept() {
    // Chosen afresh each frame, so the unit can turn to a nearer enemy on its way. The search also
    // refreshes the flag that its whole kind shares.
    target = FindSuitableEnemy();
    if (!target) {
        state = UnitState::FORMATION;
        _skeleton->rate = 1;
    } else if (!InWideZone(target->x) || !InWideZone(x) || !target->IsStanding()) {
        BackToFormation();
    } else if (RangeToTarget(*target) <= attackRange) {
        state = UnitState::ATTACK;
    } else {
        WalkToTarget();
    }
}

void UnitBase::WalkToTarget() {
    MoveToward(target->x, target->z, false);
    PlayMoveAnimation();
}

void UnitBase::StepAttack() {
    // The target dates from an earlier frame and may have fallen since, so it is checked again
    // before the blow.
    if (!InSafeZone(x) || !target || !target->IsStanding()) return BackToFormation();

    const Army& army = OwnArmy();
    const bool holdsBack = army.globalOrder == GlobalOrder::DEFEND && !army.HasOrder(type, GlobalOrder::ATTACK);
    // Where Forward() is 1, a target at x = 6 is given up and one at x = 4 is still struck.
    if (holdsBack && target->x * Forward() > kDefendersReach) return BackToFormation();

    PlayActionAnimation();
    // ATTACKING has no step of its own, so the action is started once and not again in each frame.
    state = UnitState::ATTACKING;
    Face(target->x);
}

void UnitBase::StepRetreat() {
    float edge = GameManager::Instance().MAX_X;
    if (!_enemy && GlobalSetting::Instance().CheckStatus(PLAYER_STATUS::PLAYING_ENDLESS)) edge += kEndlessRetreatExtra;
    // Aiming at its own z makes the unit leave straight along the field.
    if (MoveToward(edge * SideSign(_enemy), z, false)) {
        PlayIdleAnimation();
    } else {
        PlayMoveAnimation();
    }
    if (!OwnArmy().HasOrder(type, GlobalOrder::RETREAT)) BackToFormation();
}

void UnitBase::StepRecover() {
    recoverTime += DeltaTime();
    if (recoverTime < kRecoverSeconds) return;
    // Cleared for the next knock-down, which would otherwise count as partly recovered.
    recoverTime = 0;
    state = UnitState::FORMATION;
}

void UnitBase::StepDead() {
    // A unit killed by a knock still has to fly and land while its time to despawn runs down.
    HandleKnockBack();
    _despawnCount -= DeltaTime();
    if (_despawnCount <= 0) Despawn(GetNode());
}

void UnitBase::BackToFormation() {
    target = nullptr;
    state = UnitState::FORMATION;
}

void UnitBase::HandleCallReinforce() {
    if (live && !_enemy) BackToFormation();
}

bool UnitBase::MoveToward(float targetX, float targetZ, bool prioritizeZ, float overrideSpeed) {
    const float walkDistance = (overrideSpeed > 0 ? overrideSpeed : walkSpeed) * DeltaTime();
    const Vec2 way = Vec2{targetX, targetZ} - GroundPoint();
    const float distance = glm::length(way);
    Face(targetX);
    // Less than one step away, the unit is set on the spot instead of overshooting it. The test
    // for 0 covers a frame with no walking distance, where the division below would be by zero.
    if (distance < walkDistance || distance == 0) {
        x = targetX;
        z = targetZ;
        return true;
    }

    Vec2 heading = way / distance;
    const float depthShare = std::abs(heading.y);
    // Closes the gap in depth early: for a way of (10, 1) the heading becomes (0.5, 0.5), so x and
    // z change equally fast, though the unit covers only about 0.71 of its walking distance.
    // Headings already steeper than that stay as they are.
    if (prioritizeZ && depthShare > kInLane && depthShare < std::abs(heading.x)) heading = glm::sign(heading) / 2.0f;
    x += heading.x * walkDistance;
    z += heading.y * walkDistance;
    return false;
}

void UnitBase::Face(float towardX) {
    GetNode().scale = {towardX < x ? -scale : scale, scale};
}

bool UnitBase::IsFacing(const ObjectBase& other) const {
    // Both factors share a sign when the other is ahead: 3 to the left with a scale of -1 gives 3.
    // An equal x counts as facing.
    return (other.x - x) * GetNode().scale.x >= 0;
}

}  // namespace game
