#include "foundation/Catalogue.h"

namespace game {

void RegisterHome([[maybe_unused]] Catalogue& catalogue) {}

}  // namespace game
