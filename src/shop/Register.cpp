#include "foundation/Catalogue.h"
#include "shop/challenges/DailyChallengesDataManager.h"
#include "shop/tasks/AchievementManager.h"

namespace game {

void RegisterShop(Catalogue& catalogue) {
    catalogue.AddComponents<AchievementManager, DailyChallengesDataManager>();
}

}  // namespace game
