/*
 * Chooses and plays a unit's clips, and lets their endings move the state machine on. Nearly every
 * clip goes through SetCustomAnimation, which first cancels the idle timer. The idle fidget goes
 * to the skeleton directly, so that the idle flag survives it. The choice of battle clips and the
 * choice of purely visible or audible variants draw on different random sources.
 */
#include "foundation/sound/SoundManager.h"
#include "units/base/UnitBase.h"

namespace game {
namespace {

constexpr float kSecondsUntilFidget = 5;

}  // namespace

const std::string& AnyOf(const Names& names) {
    // The upper bound is exclusive. An empty list makes at() throw.
    return names.at(World::Current().cosmetic.Int(0, static_cast<int>(names.size())));
}

const std::string& UnitBase::GetRandomAction(const Names& clips) {
    // A single clip is taken without drawing a random number, and an empty list throws.
    return clips.at(clips.size() > 1 ? RandomInt(0, static_cast<int>(clips.size())) : 0);
}

void UnitBase::SetCustomAnimation(std::string_view animationName, bool loop, Action onComplete) {
    // A pending fidget would otherwise break into the new clip.
    StopIdling();
    _skeleton->Play(animationName, {.loop = loop, .onComplete = std::move(onComplete)});
}

void UnitBase::PlayOnce(std::string_view clip, Action onComplete) {
    SetCustomAnimation(clip, false, std::move(onComplete));
}

void UnitBase::PlayLoop(std::string_view clip) {
    SetCustomAnimation(clip, true);
}

void UnitBase::ResetRates() {
    _skeleton->rate = 1;
    _skeleton->stateRate = 1;
}

void UnitBase::PlayIdleAnimation() {
    _skeleton->rate = 1;
    if (_needToSelfDefend && !_animDefendIdle.empty()) return PlayLoop(GetRandomAction(_animDefendIdle));
    // The idle loop is already running, and starting it again would put off the fidget.
    if (wasPlayAnimIdle) return;

    if (type == UnitType::ARCHER || type == UnitType::BASE_ARCHER) {
        PlayLoop("Archer/Archer_idle");
    } else if (type <= UnitType::MINION) {
        PlayLoop("Chung/idle");
    }
    // This must follow PlayLoop, which clears the flag through StopIdling.
    wasPlayAnimIdle = true;
    runIdleRandom = Delay(kSecondsUntilFidget, [this] { VaryIdle(); });
}

void UnitBase::VaryIdle() {
    if (state != UnitState::NONE && state != UnitState::FORMATION) return;
    // The flag stays set while the fidget plays. Clearing it at the end lets the next
    // PlayIdleAnimation start the loop and the timer afresh.
    _skeleton->PlayOnce(AnyOf(_animIdle), [this] { wasPlayAnimIdle = false; });
}

void UnitBase::StopIdling() {
    if (std::exchange(wasPlayAnimIdle, false)) runIdleRandom.Stop();
}

void UnitBase::PlayMoveAnimation() {
    // Keeps the feet in step with the ground: a walkSpeed of 1.5 over a baseWalkSpeed of 1 plays
    // the clip at 1.5.
    _skeleton->rate = walkSpeed / baseWalkSpeed;
    PlayLoop(GetRandomAction(_needToSelfDefend && !_animDefendWalk.empty() ? _animDefendWalk : _animWalk));
}

void UnitBase::PlayActionAnimation() {
    _skeleton->rate = attackSpeed * timeAnimAttack;
    PlayOnce(GetRandomAction(_animAction), [this] {
        // If something else changed the state during the swing, that state stands.
        if (state == UnitState::ATTACKING) Retarget();
    });
}

void UnitBase::Retarget() {
    target = FindSuitableEnemy();
    // With an attackRange of 1, a target at 0.8 is struck again. One at 1.3 sends the unit to
    // FORMATION, though it remains the target.
    state = target && RangeToTarget(*target) <= attackRange ? UnitState::ATTACK : UnitState::FORMATION;
}

void UnitBase::PlaySpecial(std::string_view clip) {
    PlayOnce(clip, [this] {
        // A unit that was disabled or died during the clip must not be put back in the ranks.
        if (state != UnitState::DISABLED && state != UnitState::DEAD) state = UnitState::FORMATION;
    });
}

void UnitBase::PlayCheerAnimation() {
    _skeleton->rate = World::Current().cosmetic.Float(0.9f, 1.1f);
    PlayLoop(AnyOf(_animCheer));
}

void UnitBase::PlayLoseAnimation() {
    PlayOnce(_animLose.at(0));
}

void UnitBase::PlayDivineAniamtion() {
    PlayOnce(_animDivinePunishment.at(0));
}

void UnitBase::PlayKnockBackAnimation() {
    // Two clips in a row bring the unit back: the fall ends in RECOVER with its timer at zero, and
    // the recovery clip ends in FORMATION.
    PlayOnce(GetRandomAction(_animKnockBack), [this] {
        state = UnitState::RECOVER;
        recoverTime = 0;
        PlayRecoverAnimation();
    });
}

void UnitBase::PlayRecoverAnimation() {
    PlayOnce(GetRandomAction(_animRecovery), [this] { state = UnitState::FORMATION; });
}

void UnitBase::PlaySound(std::string_view clip) {
    SoundManager::Instance().AssignSO(GetNode(), clip);
}

void UnitBase::PlayAnySound(const Names& clips) {
    PlaySound(AnyOf(clips));
}

}  // namespace game
