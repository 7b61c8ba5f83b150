/*
 * Grants a taken pack by comparing its id with the packs that have a grant of their own, and falls
 * back to its reward list for the rest. The starter, strength, remove-ads and skin grants are
 * passed to PopupPackTaken, which runs them before it returns, so the flags are already raised
 * when the open screens are refreshed afterwards. Those flags decide whether a pack gets its own
 * grant again, so each of these grants has to raise its flag.
 */
#include "shop/packs/PackGrants.h"

#include <array>

#include "battle/stats/Character.h"
#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/player/PlayerData.h"
#include "foundation/saving/SavedNumbers.h"
#include "online/account/FacebookLoginManager.h"
#include "online/ads/AdsManager.h"
#include "online/backend/PlayFapManager.h"
#include "progression/skins/SkinData.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "progression/upgrades/UpgradeUIManager.h"
#include "shop/offers/LimitedOfferSchedule.h"
#include "shop/packs/PopupPackTaken.h"
#include "shop/store/ShopManager.h"

namespace game {
namespace {

using enum UnitType;

// Slots count from 0, so 2 is the third talent slot.
constexpr int kStrengthSlot = 2;
constexpr std::array kStrengthSlotOwners{MINER, SWORD, ARCHER, SPEAR, MAGE, GIANT, BASE_ARCHER};

struct SkinPack {
    const char* packID;
    const char* flag;
    UnitSkin skin;
    int picture;  // the pack-taken popup's picture
};

// The picture numbers are positions, counted from 1, in the picture table of PopupPackTaken, so
// the two tables must keep the same order. A new skin pack needs a row in both.
constexpr std::array kSkinPacks{
    SkinPack{PackId::FIRE, PackFlag::FIRE, UnitSkin::FIRE, 1},
    SkinPack{PackId::STONE, PackFlag::STONE, UnitSkin::STONE, 2},
    SkinPack{PackId::LEAF, PackFlag::LEAF, UnitSkin::LEAF, 3},
    SkinPack{PackId::DIAMOND, PackFlag::DIAMOND, UnitSkin::DIAMOND, 4},
};

void RaiseFlag(const char* flag) {
    The<Settings>().SetInt(flag, 1);
}

// SaveProgress gets the name of the flag and not its value, so the flag is raised first.
void SyncFlag(const char* flag) {
    RaiseFlag(flag);
    FacebookLoginManager::Instance().SaveProgress(flag);
}

// The overlay is handed a copy, so that a random entry is drawn anew each time.
void CollectCopy(const RewardList& rewards) {
    // An empty list opens no overlay at all.
    if (!rewards.empty()) EffectUIManager::Instance().CollectRewards(RewardList(rewards));
}

void GrantStarter(const RewardList& rewards) {
    GlobalSetting::Instance().RemoveAds();
    CollectCopy(rewards);
    RaiseFlag(PackFlag::STARTER);
    PlayFapManager::Instance().UpdateUserData({{Const::STARTER_PACK, "1"}});
}

// The earn rate is overwritten and not multiplied, and the same constant goes to the save and to
// the backend, so the two agree.
void GrantStrength() {
    GlobalSetting::Instance().RemoveAds();
    SavedNumbers::kGoldEarnRate.Write(SavedNumbers::kStrengthEarnRate);
    for (UnitType type : kStrengthSlotOwners)
        DataManager::Instance().Character(type).SetTalent(kStrengthSlot, kSlotEmpty);
    RaiseFlag(PackFlag::STRENGTH);
    PlayFapManager::Instance().UpdateUserData(
        {{Const::LIMITED_PACK, "1"}, {Const::GOLD_EARN_RATE, std::to_string(SavedNumbers::kStrengthEarnRate)}});
}

void GrantRemoveAds() {
    GlobalSetting::Instance().RemoveAds();
    SyncFlag(PackFlag::REMOVE_ADS);
}

// Types that own the skin already keep what they wear; the others wear it once they can be trained.
void GrantSkins(const SkinPack& pack) {
    // The flag goes up even if each type already owns the skin and the loop then changes nothing.
    SyncFlag(pack.flag);
    SkinData& skins = SkinData::Instance();
    for (UnitType type : kTrainableTypes) {
        if (skins.IsUnlock(type, pack.skin)) continue;
        skins.Unlock(type, pack.skin, false);
        // With a level_unlock of 5, a player whose highest level is 4 owns the skin but does not
        // wear it yet; at 5 it is put on at once.
        if (PlayerData::Instance().HighestLevel() >= DataManager::Instance().Character(type).level_unlock) {
            UnitUpgrade::Instance().SetEquipSkin(type, pack.skin);
        }
    }
    // Saved after the loop, so that it covers the unlocks of all the types.
    skins.Save();
}

// What the open screens show of the packs after a pack with its own grant.
void RefreshScreens(bool strength, bool shopPack) {
    // The offer buttons are refreshed on whichever screen is open; the talents and the shop cards
    // below only on the home screen.
    LimitedOfferSchedule::ResetOnOpenScreen();
    if (GlobalSetting::Instance().SCREEN() != GAMESCREEN::HOME) return;
    if (strength) UpgradeUIManager::RefreshTalents();
    if (ShopManager* shop = ShopManager::Existing(); shop && shopPack && shop->IsShownOnHome()) shop->ResetPacks();
}

// The pack taken from the remove-ads offer that stands in for an interstitial ends that offer.
void EndRemoveAdsOffer() {
    if (AdsManager::Instance().IsInRemoveAdsOffer()) AdsManager::Instance().OnRemoveAdsOfferTaken();
}

}  // namespace

// The branches are tried from top to bottom. A starter or strength pack that was taken before
// stops at its own branch, while a remove-ads or skin pack in that state falls through to the
// reward list at the end.
void TakePack(const OfferPack& pack) {
    // Reported before the checks below, so a tap on a pack that then grants nothing is counted
    // too.
    if (!pack.eventName.empty()) GlobalEventManager::Instance().OnClickTracking(pack.eventName);

    const std::string& id = pack.packID;
    if (id == PackId::STARTER) {
        if (IsPackTaken(PackFlag::STARTER)) return;
        // The grant may hold the pack by reference because Show runs it before it returns. A popup
        // that ran it later would need a copy.
        PopupPackTaken::Instance().Show(pack.packName, [&pack] { GrantStarter(pack.listReward); });
        return RefreshScreens(false, true);
    }
    if (id == PackId::STRENGTH) {
        // Taken again, it would empty the third talent slots of the talents put in them since.
        if (IsPackTaken(PackFlag::STRENGTH)) return;
        PopupPackTaken::Instance().Show(pack.packName, GrantStrength);
        return RefreshScreens(true, true);
    }
    if (id == PackId::REMOVE_ADS && !IsPackTaken(PackFlag::REMOVE_ADS)) {
        PopupPackTaken::Instance().Show(pack.packName, GrantRemoveAds);
        // This follows the grant, so ads are already removed when the offer ends.
        EndRemoveAdsOffer();
        return RefreshScreens(false, true);
    }
    for (const SkinPack& skins : kSkinPacks) {
        // A skin pack whose flag is raised matches no row, so the loop ends without a return and
        // its reward list is paid instead.
        if (id != skins.packID || IsPackTaken(skins.flag)) continue;
        PopupPackTaken::Instance().Show([&skins] { GrantSkins(skins); }, skins.picture);
        return RefreshScreens(false, false);
    }
    CollectCopy(pack.listReward);
}

}  // namespace game
