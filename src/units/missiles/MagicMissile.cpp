/*
 * Sends a mage's bolt and bursts it where it lands. Spawn starts the flight, with or without a
 * target. Projectile steers it and calls OnImpact only if the target was kept, so a bolt without
 * one ends with no explosion or damage.
 */
#include "units/missiles/MagicMissile.h"

#include "battle/camera/CameraShake.h"
#include "foundation/sound/SoundManager.h"
#include "units/army/Mage.h"

namespace game {
namespace {

constexpr float kSpeed = 10;
constexpr int kMostVictims = 3;

}  // namespace

void MagicMissile::Configure(const Config& fields) {
    Projectile::Configure(fields);
    fields.Read("softStarVFX", softStarVFX);
    fields.ReadOptional("explosionClip", explosionClip);
}

void MagicMissile::Spawn(Mage& owner, UnitBase* target, float blow, float px, float py, float pz, float localScaleX) {
    // Positive faces right here, unlike the creatures' rigs.
    const float ahead = localScaleX > 0 ? 1 : -1;
    _owner = owner;
    damage = blow;
    SetPosition(px + ahead * Mage::SPAWN_DISTANCE, py, pz);
    Launch(target, {px + ahead * owner.attackRange, pz}, kSpeed);
    engine::Spawn(softStarVFX, GetNode().WorldPosition());
}

void MagicMissile::OnImpact(UnitBase& /*target*/) {
    Mage* mage = _owner.InAnyLife();
    if (!mage) return;
    // Land has already moved the missile to the target's last ground point, so the blast is
    // measured from there.
    const auto inBlast = [&](const UnitBase& enemy) { return enemy.RangeToTarget(*this) < mage->affectRange; };
    for (UnitBase* victim : mage->FirstEnemies(kMostVictims, inBlast)) victim->Hit(damage, *mage, false, true, true);

    engine::Spawn(AnyOf(mage->lstVfxExplosion), GetNode().WorldPosition());
    CameraShake::Instance().Vibrate(0.2f, 0.03f);
    SoundManager::Instance().PlaySfxOverride(explosionClip);  // it outlasts the missile
}

}  // namespace game
