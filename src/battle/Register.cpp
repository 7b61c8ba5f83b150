#include "battle/levels/StoryLevelData.h"
#include "foundation/Catalogue.h"

namespace game {

void RegisterBattle(Catalogue& catalogue) {
    catalogue.AddComponents<StoryLevelData>();
}

}  // namespace game
