/*
 * Puts each effect on its unit and takes it off again. UnitStatus calls ApplyStatus once,
 * OnTrigger at every tick and ClearStatus at the end. Where ApplyStatus overwrites the unit's
 * rate, weakness, speed or clips, it keeps the old ones for ClearStatus, so a change to one needs
 * its match in the other.
 */
#include "units/status/Statuses.h"

#include "battle/field/HpBar.h"
#include "battle_ui/effects/EffectManager.h"
#include "battle_ui/effects/StatusOrder.h"

namespace game {
namespace {

constexpr char kPoisonedSkin[] = "skin_basevfxG";
constexpr char kFrozenSkin[] = "skin_basevfxB";
constexpr char kBurningSkin[] = "skin_basevfxR";
constexpr char kZombieSkin[] = "Skins/RISINGTOMB/skin_baseUnitZombie2";

constexpr float kPoisonWeakness = 0.05f;
constexpr float kBurnShare = 0.1f;
constexpr int kZombieDecayTicks = 3;
constexpr Color kDecayColor{1, 0, 0, 1};

}  // namespace

void STUN::ApplyStatus() {
    EffectManager& effects = EffectManager::Instance();
    // The old rate is kept because it need not be 1: creatures idle at a random one.
    rateBefore_ = std::exchange(unitTarget._skeleton->rate, 0);
    vfx = effects.EnableIcon(*unitTarget.headPivot, unitTarget.GetOrder());
    effects.SpawnStunEffect(unitTarget, unitTarget.rdr);
}

void STUN::ClearStatus() {
    unitTarget._skeleton->rate = rateBefore_;
    if (vfx) Despawn(*vfx);
}

void POISON::ApplyStatus() {
    // Replaces the unit's own value rather than adding to it.
    minimizedBefore_ = std::exchange(unitTarget.damageMinimized, kPoisonWeakness);
    unitTarget.SetSkin(true, kPoisonedSkin);
    vfx = EffectManager::Instance().SpawnPoisonEffect(unitTarget);
}

void POISON::ClearStatus() {
    if (vfx) vfx->Despawn();
    unitTarget.damageMinimized = minimizedBefore_;
    unitTarget.SetSkin(false, kPoisonedSkin);
}

void FREEZE::ApplyStatus() {
    attackSpeedBefore_ = unitTarget.attackSpeed;
    unitTarget.attackSpeed /= 2;
    unitTarget.SetChilled(true);
    unitTarget.SetSkin(true, kFrozenSkin);
}

void FREEZE::ClearStatus() {
    unitTarget.SetSkin(false, kFrozenSkin);
    unitTarget.SetChilled(false);
    unitTarget.attackSpeed = attackSpeedBefore_;
}

void IGNITE::ApplyStatus() {
    unitTarget.SetSkin(true, kBurningSkin);
    vfx = EffectManager::Instance().SpawnIgniteEffect(unitTarget);
}

void IGNITE::OnTrigger() {
    // A blow of 50 burns 5 at each of five ticks, 25 in all, unless the time is started again.
    unitTarget.Ignite(damageRecevie * kBurnShare);
    if (vfx) vfx->Set(unitTarget.rdr, 1, true);
}

void IGNITE::ClearStatus() {
    unitTarget.SetSkin(false, kBurningSkin);
    if (vfx) vfx->Despawn();
}

void TRANSFORM::ApplyStatus() {
    unitTarget.SetSkin(true, kZombieSkin);
    if (HpBar* bar = unitTarget.hpBar) {
        bar->SetZombieBar();
        bar->Hit(kDecayColor);
    }
    // ClearStatus makes the same test, so that clips never swapped in are not swapped out.
    if (unitTarget.type == UnitType::ARCHER) return;  // he keeps his bow

    unitTarget.SetSkin(false, fmt::format("Skins/RISINGTOMB/{0}", EnumName(unitTarget.type)));
    const Names zombieWalk{"Zombie/walk", "Zombie/walk1", "Zombie/walk2"};
    animAttack = {"Zombie/atk1", "Zombie/atk2"};
    animWalk = {AnyOf(zombieWalk)};
    animDefendWalk = {AnyOf(zombieWalk)};
    SwapClips();
}

void TRANSFORM::OnTrigger() {
    // UnitStatus lowers cooldown before each tick, so the six ticks see 5 down to 0. The first two
    // do nothing; 3, 2 and 1 each take a quarter of healthMax, and 0 takes the rest. From 100 of
    // 100 that is 75, 50, 25 and 0.
    if (cooldown > kZombieDecayTicks) return;
    unitTarget.health = cooldown > 0 ? unitTarget.health - unitTarget.healthMax / 4 : 0;
    if (unitTarget.hpBar) unitTarget.hpBar->Hit(kDecayColor);
    unitTarget.ShowHealth();
    if (unitTarget.health <= 0) unitTarget.Kill(nullptr, false, false);
}

void TRANSFORM::ClearStatus() {
    if (unitTarget.hpBar) unitTarget.hpBar->HideHpBar();
    if (unitTarget.type != UnitType::ARCHER) SwapClips();
}

void TRANSFORM::SwapClips() {
    // Swapping is its own inverse: the first call gives the unit the zombie's clips and stores its
    // own, the second returns them.
    std::swap(animAttack, unitTarget._animAction);
    std::swap(animWalk, unitTarget._animWalk);
    std::swap(animDefendWalk, unitTarget._animDefendWalk);
}

}  // namespace game
