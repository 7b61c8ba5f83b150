#pragma once

#include "foundation/Const.h"
#include "foundation/player/PlayerData.h"
#include "foundation/saving/Saved.h"

// The saved numbers that more than one part of the game reads or writes (the cloud copy among them), each within what
// the game can give it. The others are read by their owners, within their own bounds, beside them.
namespace game::SavedNumbers {

// The wallet: 0 to its cap.
inline constexpr SavedInt kGold{PlayerData::KEY_GOLD, 0, PlayerData::kMaxCurrency};
inline constexpr SavedInt kGem{PlayerData::KEY_GEM, 0, PlayerData::kMaxCurrency};
inline constexpr SavedInt kShard{PlayerData::KEY_SHARD, 0, PlayerData::kMaxCurrency};

inline constexpr SavedInt kHighestLevel{PlayerData::KEY_HIGHEST_LEVEL, 0, PlayerData::kStoryLevels};
inline constexpr SavedInt kHighestEndlessLevel{PlayerData::KEY_HIGHEST_ENDLESS_LEVEL, 0, PlayerData::kMostLevels};
inline constexpr SavedInt kTechnologyUpgrades{PlayerData::AMOUNT_UPGRADE_TECHNOLOGY, 0,
                                              PlayerData::kMostTechnologyUpgrades};
inline constexpr SavedInt kRankPoint{Const::RANK_POINT};

// The weekly calendar's cell. No cell is sound for a day beyond the week: the calendar starts again at its first.
inline constexpr SavedInt kDay{PlayerData::KEY_DAY, 0, PlayerData::kDaysInWeek - 1, 0, IfOutside::Drop};

// The battles' gold is multiplied by 1, or by the Strength Pack's 2 once it is taken.
inline constexpr int kStrengthEarnRate = 2;
inline constexpr SavedInt kGoldEarnRate{Const::GOLD_EARN_RATE, 1, kStrengthEarnRate, 1};

// The stars collected into the chest: one for each story level at each of the 3 difficulties, and the chest spends
// them.
inline constexpr int kMostStars = 3 * PlayerData::kStoryLevels;
inline constexpr SavedInt kStarCount{"STAR_LEVEL_COUNT", 0, kMostStars};

// Flags: 1 once the pack is bought, and whether ads are shown.
inline constexpr SavedInt kStrengthPackBought{"BOUGHT_PACK_1", 0, 1};
inline constexpr SavedInt kStarterPackBought{"BOUGHT_PACK_2", 0, 1};
inline constexpr SavedInt kShowAds{Const::SHOW_AD, 0, 1, 1};

// 1 while today's daily gift is still to take.
inline constexpr SavedInt kTakeDaily{Const::TAKE_DAILY, 0, 1};

// A count of the interstitial ads shown, which only grows.
inline constexpr SavedInt kInterstitialsShown{Const::INTER_AD_COUNT};

// The bounds of a saved number that the cloud copy carries, by its saved key; null for one that has none of its own
// (a flag or a time of the synced maps, whose readers judge it).
const SavedInt* Find(std::string_view key);

}  // namespace game::SavedNumbers
