#include "battle_ui/effects/Register.h"

#include "foundation/Catalogue.h"

namespace game {

void RegisterBattleUi(Catalogue& catalogue) {
    RegisterEffects(catalogue);
}

}  // namespace game
