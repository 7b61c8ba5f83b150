#include "foundation/Catalogue.h"

namespace game {

void RegisterBattle([[maybe_unused]] Catalogue& catalogue) {}

}  // namespace game
