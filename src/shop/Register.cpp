/*
 * Enters the shop's components and popups in the catalogue, with RegisterShop as the one entry
 * point. Components are given as types alone, while a popup also brings a function that opens it
 * with arguments fit for showing it by itself. RegisterPacks holds the part about packs, boosters
 * and the store, and is called last.
 */
#include "foundation/AppConfig.h"
#include "foundation/Catalogue.h"
#include "foundation/language/GameLanguage.h"
#include "shop/badges/Badges.h"
#include "shop/badges/NotificationIngameManager.h"
#include "shop/boosters/PackPowerUp.h"
#include "shop/boosters/PowerUpShop.h"
#include "shop/boosters/SkillControler.h"
#include "shop/challenges/DailyChallengesDataManager.h"
#include "shop/challenges/ItemDailyChallenge.h"
#include "shop/challenges/PopupDailyChallenges.h"
#include "shop/cheats/PopupCheat.h"
#include "shop/gifts/Popup7day.h"
#include "shop/gifts/PopupDailyGift.h"
#include "shop/gifts/PopupHourGifts.h"
#include "shop/news/PopupNews.h"
#include "shop/offers/LimitedOfferSchedule.h"
#include "shop/packs/OfferPackShop.h"
#include "shop/packs/PackGrants.h"
#include "shop/packs/PopupPackTaken.h"
#include "shop/packs/TimedPackPopups.h"
#include "shop/reminders/OfflineNotificationManager.h"
#include "shop/store/GoldPackShop.h"
#include "shop/store/PopupConfirmRemoveAds.h"
#include "shop/store/PopupFreeCoins.h"
#include "shop/store/ShopManager.h"
#include "shop/tasks/AchievementManager.h"
#include "shop/tasks/Mission.h"
#include "shop/tasks/PopupDailyAchiments.h"
#include "shop/wheel/PopupLuckySpin.h"

namespace game {
namespace {

constexpr float kShopAtPacks = 0;

// The class named in the angle brackets and the one inside the function must be kept the same by
// hand, since the compiler accepts a function that opens another popup.
void RegisterPacks(Catalogue& catalogue) {
    catalogue.AddComponents<OfferPackShop, GoldPackShop, PackPowerUp, Skill, SkillControler, LimitedOfferSchedule>();
    // Instance() is called inside the function, so registering a popup does not yet reach for its
    // instance.
    catalogue.AddPopup<ShopManager>([] { ShopManager::Instance().Show(kShopAtPacks); });
    // The pack is looked up when the popup opens, not while the catalogue is being filled.
    catalogue.AddPopup<PopupConfirmRemoveAds>(
        [] { PopupConfirmRemoveAds::Instance().Show(FindPack(PackId::REMOVE_ADS)); });
    catalogue.AddPopup<PopupFreeCoins>([] { PopupFreeCoins::Instance().Show(); });
    catalogue.AddPopup<PowerUpShop>([] { PowerUpShop::Instance().Show(); });
    // This popup reports a pack just taken, so the opener names the starter pack as its example
    // and passes an empty second argument.
    catalogue.AddPopup<PopupPackTaken>([] { PopupPackTaken::Instance().Show(PackName::StarterPack, {}); });
    catalogue.AddPopup<PopupLimitedPack>([] { PopupLimitedPack::Instance().Show(); });
    catalogue.AddPopup<PopupLimitedStarterPack>([] { PopupLimitedStarterPack::Instance().Show(); });
    catalogue.AddPopup<PopupFirePack>([] { PopupFirePack::Instance().Show(); });
    catalogue.AddPopup<PopupStonePack>([] { PopupStonePack::Instance().Show(); });
    catalogue.AddPopup<PopupLeafPack>([] { PopupLeafPack::Instance().Show(); });
    catalogue.AddPopup<PopupDiamondPack>([] { PopupDiamondPack::Instance().Show(); });
}

}  // namespace

void RegisterShop(Catalogue& catalogue) {
    catalogue.AddComponents<AchievementManager, DailyChallengesDataManager, ItemDailyChallenge, Mission>();
    // The abstract Badge cannot be created and is left out, as is Noti7day, which is a plain
    // record and no component.
    catalogue.AddComponents<OfflineNotificationManager, NotificationIngameManager, NotiCanBuySkin, NotiCanUpgrade,
                            NotiCanSpendCurrency, NotiCanClaimHourGift, NotiCanGetFreeBooster, NotiCanOpenProgressChest,
                            FreeCoinIsReady, BoxGift, DayRewards, HourGiftItem, NewsItemReward>();

    catalogue.AddPopup<PopupDailyAchiments>([] { PopupDailyAchiments::Instance().Show(); });
    catalogue.AddPopup<PopupDailyChallenges>([] { PopupDailyChallenges::Instance().Show(); });
    catalogue.AddPopup<PopupDailyGift>([] { PopupDailyGift::Instance().Show(); });
    catalogue.AddPopup<Popup7day>([] { Popup7day::Instance().Show(); });
    catalogue.AddPopup<PopupHourGifts>([] { PopupHourGifts::Instance().Show(); });
    catalogue.AddPopup<PopupLuckySpin>([] { PopupLuckySpin::Instance().Show(); });
    catalogue.AddPopup<PopupNews>([] {
        AppConfig& config = AppConfig::Instance();
        // Without news the popup would have nothing to show, so a sample with three
        // comma-separated rewards is put into the shared AppConfig first. News already there is
        // not overwritten.
        if (!config.hasNews)
            config.SetNews("news_sample", GameLanguage::Get("popup_news_sample"), "gold_1000,gem_20,booster_2_1");
        PopupNews::Instance().Show();
    });
    catalogue.AddPopup<PopupCheat>([] { PopupCheat::Instance().Show(); });
    RegisterPacks(catalogue);
}

}  // namespace game
