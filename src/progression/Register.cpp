#include "battle/stats/CharacterData.h"
#include "foundation/Catalogue.h"

namespace game {

void RegisterProgression(Catalogue& catalogue) {
    catalogue.AddComponents<CharacterData>();
}

}  // namespace game
