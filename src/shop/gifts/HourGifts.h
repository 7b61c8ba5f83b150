#pragma once

#include <optional>
#include <vector>

#include "battle_ui/rewards/GameReward.h"
#include "foundation/Prelude.h"

// The saved state of the hour gifts, which their popup and the home badge share. The day's roll happens at most once
// a calendar date; "LAST_HOUR_GIFT" counts the claims of that day.
namespace game::HourGifts {

inline constexpr char LAST_HOUR_GIFT[] = "LAST_HOUR_GIFT";
inline constexpr char LAST_TIME_HOUR_GIFT[] = "LAST_TIME_HOUR_GIFT";
inline constexpr char LIST_REWARD_HOURGIF_4[] = "LIST_REWARD_HOURGIF_4";
inline constexpr int kNone = -1;
inline constexpr int kGifts = 5;
inline constexpr int kBoosterGift = kGifts - 1;

// The id of the last gift claimed today, or kNone.
int LastClaimed();
void SetLastClaimed(int id);

// When the day's roll took place; a day earlier than now when it never did or the saved date cannot be read.
DateTime RolledAt();
bool RolledToday();

// Forgets yesterday's claims. Runs whenever the gifts are looked at.
void ResetIfNewDay();

// The saved gold of gift `id` (0 to 3), when there is one.
std::optional<int> SavedGold(int id);
void SaveGold(int id, int amount);

// The saved boosters of the last gift, when they can be read.
std::optional<RewardList> SavedBoosters();
void SaveBoosters(const RewardList& boosters);
void MarkRolled();

// The boosters of the last gift: one or two, of rank 0 or 1, by a roll of 0 to 99.
RewardList DrawBoosters(int roll, const std::vector<int>& rank0, const std::vector<int>& rank1);

}  // namespace game::HourGifts
