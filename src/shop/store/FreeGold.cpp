/*
 * Pays out one watched free-gold video, for the shop's button and for the free-coins popup. It
 * does not check the daily limit itself: the shop does so before it starts a video or opens that
 * popup.
 */
#include "shop/store/FreeGold.h"

#include "battle_ui/rewards/GameReward.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/effects/EffectUIManager.h"
#include "online/account/FacebookLoginManager.h"
#include "shop/badges/NotificationIngameManager.h"

namespace game {

void GrantFreeGold() {
    EffectUIManager::Instance().CollectRewards(GameReward::Gold(kFreeGoldAmount));
    GlobalEventManager::Instance().OnClickTracking("shop_free_coins");
    // Counted before SaveProgress, which is given only the key and not the new count.
    kFreeGoldVideos.Increment();
    FacebookLoginManager::Instance().SaveProgress(Sync::FREEGOLD);
    // The badges may not exist on the current screen, and the gold is paid all the same.
    if (NotificationIngameManager* badges = NotificationIngameManager::Existing()) badges->GetFreeCoinEvent.Raise();
}

}  // namespace game
