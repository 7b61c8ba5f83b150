#include "foundation/Catalogue.h"

namespace game {

void RegisterOnline([[maybe_unused]] Catalogue& catalogue) {}

}  // namespace game
