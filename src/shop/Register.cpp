#include "foundation/Catalogue.h"

namespace game {

void RegisterShop([[maybe_unused]] Catalogue& catalogue) {}

}  // namespace game
