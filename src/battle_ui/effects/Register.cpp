/*
 * Hands the catalogue the component types of the battle's effects and backdrop, in four calls.
 * Shared bases such as FloatingNumber, TimedEffect, StrikeEffect and FreezeEffect are not among
 * them.
 */
#include "battle_ui/effects/Register.h"

#include "battle_ui/backdrop/Background.h"
#include "battle_ui/backdrop/Birds.h"
#include "battle_ui/backdrop/Layers.h"
#include "battle_ui/effects/EffectManager.h"
#include "battle_ui/effects/FloatingNumbers.h"
#include "battle_ui/effects/SkeletalEffects.h"
#include "battle_ui/effects/SkeletalVFX.h"
#include "battle_ui/effects/TimedEffects.h"
#include "battle_ui/effects/TouchEffectManager.h"
#include "battle_ui/effects/WeaponTrail.h"
#include "foundation/Catalogue.h"

namespace game {

void RegisterEffects(Catalogue& catalogue) {
    catalogue.AddComponents<Background, Bird, BirdSpawner, MapDetail>();
    catalogue.AddComponents<EffectManager, StatusOrder, TouchEffectManager, HitValueEffect, PlusGoldEffect>();
    // A type does not come in with its base: another effect derived from TimedEffect has to be
    // named here itself, as the empty BloodEffect and GoalExplosion are.
    catalogue.AddComponents<BloodEffect, BloodOnGroundEffect, Corpse, CrackEffect, DeSpawnFX, GoalExplosion,
                            SoftStartEffect>();
    catalogue.AddComponents<DivinePunishmentEffect, FreezeEnemyEffect, FreezePlayerEffect, SkeletalVFX, StormEffect,
                            WeaponTrail>();
}

}  // namespace game
