#pragma once

namespace game {

class Catalogue;

// Enters the components of the battle's effects and of its backdrop.
void RegisterEffects(Catalogue& catalogue);

}  // namespace game
