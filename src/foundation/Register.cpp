#include "foundation/Catalogue.h"

namespace game {

void RegisterFoundation([[maybe_unused]] Catalogue& catalogue) {}

}  // namespace game
