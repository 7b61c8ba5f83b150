#include "foundation/Catalogue.h"
#include "online/pvp/PvpLevelData.h"

namespace game {

void RegisterOnline(Catalogue& catalogue) {
    catalogue.AddComponents<PvpLevelData>();
}

}  // namespace game
