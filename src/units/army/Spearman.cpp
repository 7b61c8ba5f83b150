/*
 * Gives the spearman two attacks and a timed block. PlayActionAnimation picks the attack and notes
 * it in _nextHitIsABash, and the clip's action event later reaches Strike, which reads that flag
 * for the sound and the knock. Blows taken pass through Hit, which cuts them by blockPercent
 * before the shared damage code sees them.
 */
#include "units/army/Spearman.h"

#include "battle_ui/effects/WeaponTrail.h"

namespace game {
namespace {

constexpr float kDefendLead = 2.5f;
constexpr float kBlockPercent = 50;
constexpr std::array kTrailEvents{"VFX_Spearman1", "VFX_Spearman2", "VFX_Spearman3"};

enum HitClip { kBashClip, kThrustClip, kStatueClip };

}  // namespace

Spearman::Spearman() : Soldier(kDefendLead) {}

void Spearman::Configure(const Config& fields) {
    Soldier::Configure(fields);
    fields.Read("_shieldBashAction", _shieldBashAction);
    fields.Read("hitClip", hitClip);
}

void Spearman::OnCreate() {
    Soldier::OnCreate();
    weaponTrail = &GetNode().Child<WeaponTrail>("weaponTrail");
}

void Spearman::Spawn(const SpawnArgs& args) {
    // Units are pooled, so an attack or block from the last life must not carry over.
    _nextHitIsABash = false;
    blockPercent = 0;
    Soldier::Spawn(args);
}

void Spearman::UpdateUnitBehaviour() {
    Soldier::UpdateUnitBehaviour();
    // Set after the base step, so that it matches the state just reached.
    _skeleton->stateRate = state == UnitState::ATTACK ? 2 : 1;
}

void Spearman::PlayActionAnimation() {
    // The upper bound is exclusive, so 3 of 11 values give a bash, about 27%.
    _nextHitIsABash = RandomInt(0, 11) < 3;
    if (!_nextHitIsABash) return Soldier::PlayActionAnimation();

    _skeleton->rate = attackSpeed * timeAnimSpecial;
    PlayOnce(GetRandomAction(_shieldBashAction), [this] {
        // A bash goes straight back to ATTACK, where an ordinary swing ends in Retarget.
        state = UnitState::ATTACK;
        _nextHitIsABash = false;
    });
}

void Spearman::OnActionEvent(std::string_view event) {
    if (event == ACTION_EVENT) return Strike();
    for (int i = 0; i < std::ssize(kTrailEvents); ++i) {
        if (event == kTrailEvents[i]) weaponTrail->Active(i, GetOrder(), attackSpeed);
    }
}

void Spearman::Strike() {
    if (!target) return BackToFormation();
    PlaySound(hitClip.at(target->type == UnitType::GOAL ? kStatueClip : _nextHitIsABash ? kBashClip : kThrustClip));
    target->Hit(damage, *this, _nextHitIsABash, true, true);
}

void Spearman::Hit(float blow, UnitBase& source, bool knock, bool counter, bool enableBlood) {
    // With a block of 50, a blow of 20 goes on as 10.
    Soldier::Hit(blow - blow * blockPercent / 100, source, knock, counter, enableBlood);
}

void Spearman::ChangeBlockDamagePercent(float /*percent*/, float duration) {
    blockPercent = kBlockPercent;
    EnableBoosterVFX(true, kBlockAura);
    // Without this, the delay of an earlier use would end the renewed block too soon.
    BlockDamageRoutine.Stop();
    BlockDamageRoutine = Delay(duration, [this] {
        blockPercent = 0;
        EnableBoosterVFX(false);
    });
}

}  // namespace game
