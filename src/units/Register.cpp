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
#include "units/missiles/Arrow.h"
#include "units/missiles/MagicMissile.h"
#include "units/status/UnitStatus.h"

namespace game {

void RegisterUnits(Catalogue& catalogue) {
    catalogue.AddComponents<Miner, Swordman, Archer, Spearman, Mage, Giant, Minion, BaseArcher>();
    catalogue.AddComponents<Arrow, MagicMissile, UnitStatus, EffectSetSkin>();
}

}  // namespace game
