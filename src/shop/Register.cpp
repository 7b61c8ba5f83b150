#include "foundation/Catalogue.h"
#include "shop/challenges/DailyChallengesDataManager.h"
#include "shop/challenges/ItemDailyChallenge.h"
#include "shop/challenges/PopupDailyChallenges.h"
#include "shop/tasks/AchievementManager.h"
#include "shop/tasks/Mission.h"
#include "shop/tasks/PopupDailyAchiments.h"

namespace game {

void RegisterShop(Catalogue& catalogue) {
    catalogue.AddComponents<AchievementManager, DailyChallengesDataManager, ItemDailyChallenge, Mission>();

    catalogue.AddPopup<PopupDailyAchiments>([] { PopupDailyAchiments::Instance().Show(); });
    catalogue.AddPopup<PopupDailyChallenges>([] { PopupDailyChallenges::Instance().Show(); });
}

}  // namespace game
