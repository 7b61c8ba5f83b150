/*
 * Shares one action event between two kinds of cast. UpdateUnitBehaviour enters SPECIAL when the
 * cooldown is spent and there is room for a minion; when the event comes, OnActionEvent summons in
 * that state and throws a missile in others. The cooldown itself runs down in OnUpdate.
 */
#include "units/army/Mage.h"

#include "battle/GameManager.h"
#include "battle/army/Army.h"
#include "battle/stats/Character.h"
#include "units/missiles/MagicMissile.h"

namespace game {
namespace {

constexpr float kDefendLead = 1.9f;

}  // namespace

Mage::Mage() : Soldier(kDefendLead) {}

void Mage::Configure(const Config& fields) {
    Soldier::Configure(fields);
    fields.Read("magicTemplate", magicTemplate);
    fields.Read("lstVfxExplosion", lstVfxExplosion);
    fields.Read("vfxGroundExplosion", vfxGroundExplosion);
    fields.Read("atkClip", atkClip);
    fields.Read("minionSpawnClip", minionSpawnClip);
    fields.Read("_magicAction", _magicAction);
}

void Mage::Spawn(const SpawnArgs& args) {
    Soldier::Spawn(args);
    minionCount = 0;
    numOfMinionCanBeSpawned = 1;
    // The player's talents count for the mages of both sides.
    maxMinionCount = TruncateToInt(baseData->value_1.at(0)) + baseData->TalentAmount(TalentEffect::EXTRAMINION);
    magicCooldown = baseData->value_2.at(0);
    // The first summoning waits half the cooldown: with a value of 8, it can come after 4 seconds,
    // and later ones 8 apart.
    _magicCooldownCount = magicCooldown / 2;
    affectRange = baseData->value_3.at(0);
}

void Mage::OnUpdate() {
    Soldier::OnUpdate();
    if (_magicCooldownCount > 0) _magicCooldownCount -= DeltaTime();
}

void Mage::UpdateUnitBehaviour() {
    if (IsStunned()) return;
    // ATTACKING is not among these, so a missile throw under way is not broken off for a
    // summoning.
    const bool free = state == UnitState::FORMATION || state == UnitState::INTERCEPT || state == UnitState::ATTACK;
    if (free && _magicCooldownCount <= 0 && minionCount < maxMinionCount) {
        state = UnitState::SPECIAL;
        PlayMagicAnimation();
        _magicCooldownCount = magicCooldown;
    }
    Soldier::UpdateUnitBehaviour();
}

void Mage::PlayMagicAnimation() {
    _skeleton->rate = attackSpeed * timeAnimSpecial;
    PlaySpecial(GetRandomAction(_magicAction));
}

void Mage::OnActionEvent(std::string_view event) {
    if (event != ACTION_EVENT) return;
    if (state != UnitState::SPECIAL) return LaunchMissile();
    // Room is checked again because the count may have changed since the cast began. It is checked
    // once a cast, not for each minion.
    if (minionCount >= maxMinionCount) return;
    for (int i = 0; i < numOfMinionCanBeSpawned; ++i) SummonMinion();
}

void Mage::LaunchMissile() {
    PlaySound(atkClip);
    // The target is not checked, so the missile may be handed a null one. It starts at the mage's
    // own x, raised by MAGIC_START_Y.
    engine::Spawn<MagicMissile>(magicTemplate)
        .Spawn(*this, target.Get(), damage, x, y + MAGIC_START_Y, z, GetNode().scale.x);
}

void Mage::SummonMinion() {
    // The power-up's minions leave the army's count as it is.
    if (changeNumOfMinionPerCast.IsRunning()) OwnArmy().UpdateUnitNumber(UnitType::MINION, -1);

    const float offset = SPAWN_DISTANCE * Forward();
    GameManager::Instance().SpawnMinion(x + offset, z, IsEnemy(), *this);
    ++minionCount;
    engine::Spawn(vfxGroundExplosion, GetNode().WorldPosition() + Vec2{offset, 0}).scale /= 2;
    PlaySound(minionSpawnClip);
}

void Mage::ChangeMinionAmountPerCast(int amount, float duration) {
    // The power-up is ignored for enemy mages. A new call replaces the amount and restarts the
    // time, after which a cast is back to one minion.
    if (IsEnemy()) return;
    numOfMinionCanBeSpawned = amount;
    changeNumOfMinionPerCast.Stop();
    changeNumOfMinionPerCast = Delay(duration, [this] { numOfMinionCanBeSpawned = 1; });
}

}  // namespace game
