#include "foundation/Catalogue.h"

namespace game {

void RegisterUnits([[maybe_unused]] Catalogue& catalogue) {}

}  // namespace game
