/*
 * Gathers the bounded numbers into one table, so that code holding just a saved key can look up
 * its bounds.
 */
#include "foundation/saving/SavedNumbers.h"

#include <algorithm>

#include "online/backend/Sync.h"
#include "shop/boosters/PowerUpShop.h"
#include "shop/store/FreeGold.h"

namespace game::SavedNumbers {
namespace {

const SavedInt kCounted[] = {
    kGold,
    kGem,
    kShard,
    kHighestLevel,
    kHighestEndlessLevel,
    kTechnologyUpgrades,
    kRankPoint,
    kDay,
    kGoldEarnRate,
    kStarCount,
    kStrengthPackBought,
    kStarterPackBought,
    kShowAds,
    kInterstitialsShown,
    {kFreeGoldVideos.countKey, 0, kFreeGoldVideos.perDay},
    {kFreeBoosters.countKey, 0, kFreeBoosters.perDay},
    kTakeDaily,
};

}  // namespace

const SavedInt* Find(std::string_view key) {
    // A hit points into the constant table, so the caller may keep the pointer and must not free
    // it.
    const auto found = std::ranges::find(kCounted, key, &SavedInt::key);
    return found == std::end(kCounted) ? nullptr : &*found;
}

}  // namespace game::SavedNumbers
