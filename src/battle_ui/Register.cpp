#include "foundation/Catalogue.h"

namespace game {

void RegisterBattleUi([[maybe_unused]] Catalogue& catalogue) {}

}  // namespace game
