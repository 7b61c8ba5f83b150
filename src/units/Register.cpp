/*
 * Hands the catalogue the component types that units are made of: the army's kinds, their missiles
 * and status, the bosses with their attacks, and the creatures with their projectiles.
 */
#include "foundation/Catalogue.h"
#include "progression/skins/EffectSetSkin.h"
#include "units/army/Archer.h"
#include "units/army/BaseArcher.h"
#include "units/army/Giant.h"
#include "units/army/Mage.h"
#include "units/army/Miner.h"
#include "units/army/Minion.h"
#include "units/army/Spearman.h"
#include "units/army/Swordman.h"
#include "units/bosses/BossL10.h"
#include "units/bosses/BossL15.h"
#include "units/bosses/BossL20.h"
#include "units/bosses/BossL5.h"
#include "units/bosses/EnergyBall.h"
#include "units/bosses/MiniBossProjectile1.h"
#include "units/bosses/SkillArea.h"
#include "units/creatures/Throwers.h"
#include "units/creatures/ThrownProjectiles.h"
#include "units/missiles/Arrow.h"
#include "units/missiles/MagicMissile.h"
#include "units/status/UnitStatus.h"

namespace game {

void RegisterUnits(Catalogue& catalogue) {
    // Charger is not listed, since it has a pure virtual method and no object of it can be made. A
    // new concrete kind is registered by this call once it is added to a list here.
    catalogue.AddComponents<Miner, Swordman, Archer, Spearman, Mage, Giant, Minion, BaseArcher>();
    catalogue.AddComponents<Arrow, MagicMissile, UnitStatus, EffectSetSkin>();
    catalogue.AddComponents<BossL5, BossL10, BossL15, BossL20, SkillArea, MiniBossProjectile1, EnergyBall>();
    catalogue.AddComponents<Unit1C1, Unit2C1, Unit3C1, Unit4C1, Unit5C1, Unit6C1, Unit4Projectile1, Unit4Projectile2>();
}

}  // namespace game
