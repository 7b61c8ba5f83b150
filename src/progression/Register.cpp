#include "foundation/Catalogue.h"

namespace game {

void RegisterProgression([[maybe_unused]] Catalogue& catalogue) {}

}  // namespace game
