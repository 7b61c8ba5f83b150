/*
 * Keeps the hour gifts' state in the saved settings: the last claim, the date of the roll, and the
 * gold and boosters that were rolled. The claims belong to a calendar date, so ResetIfNewDay
 * compares the roll's date with today's before they are used.
 */
#include "shop/gifts/HourGifts.h"

#include "engine/storage/Settings.h"
#include "foundation/saving/Saved.h"
#include "foundation/util/FunctionCommon.h"

namespace game::HourGifts {
namespace {

constexpr SavedJson kBoosters{LIST_REWARD_HOURGIF_4};
constexpr int kOneLowBelow = 50;
constexpr int kTwoLowBelow = 75;
constexpr int kOneHighBelow = 90;

std::string GoldKey(int id) {
    return fmt::format("HOUR_GIFT_{0}", id);
}

GameReward Booster(const std::vector<int>& ids) {
    return {REWARDTYPE::BOOSTER, FunctionCommon::Random(ids), 1};
}

}  // namespace

// A kept id beyond the chain reads as its end, and one before it as none, so that the chain can always be followed.
int LastClaimed() {
    return SavedInt{LAST_HOUR_GIFT, kNone, kGifts - 1, kNone}.Read();
}

void SetLastClaimed(int id) {
    The<Settings>().SetInt(LAST_HOUR_GIFT, id);
}

DateTime RolledAt() {
    // A missing or unreadable date becomes 24 hours ago, so RolledToday is false and a new roll is
    // due.
    return ParseDateTime(The<Settings>().GetString(LAST_TIME_HOUR_GIFT)).value_or(Now() - std::chrono::hours(24));
}

bool RolledToday() {
    return IsSameDay(RolledAt(), Now());
}

void ResetIfNewDay() {
    // Until MarkRolled stores today's date, each call clears the claims again, so the roll must be
    // marked before a claim is saved.
    if (!RolledToday()) SetLastClaimed(kNone);
}

std::optional<int> SavedGold(int id) {
    const Settings& saved = The<Settings>();
    // The key is checked first because a missing amount would otherwise look like a saved one.
    if (!saved.HasKey(GoldKey(id))) return std::nullopt;
    return saved.GetInt(GoldKey(id));
}

void SaveGold(int id, int amount) {
    The<Settings>().SetInt(GoldKey(id), amount);
}

std::optional<RewardList> SavedBoosters() {
    std::optional<RewardList> boosters = kBoosters.Load<RewardList>();
    // An empty list counts as no boosters, like one that cannot be loaded.
    if (boosters && boosters->empty()) return std::nullopt;
    return boosters;
}

void SaveBoosters(const RewardList& boosters) {
    kBoosters.Save(ToJson(boosters));
}

void MarkRolled() {
    The<Settings>().SetString(LAST_TIME_HOUR_GIFT, FormatDateTime(Now()));
}

// Rolls 0 to 49 give one of rank 0, 50 to 74 two, 75 to 89 one of rank 1, and 90 to 99 one of
// each. The two of rank 0 are drawn separately and may be the same.
RewardList DrawBoosters(int roll, const std::vector<int>& rank0, const std::vector<int>& rank1) {
    if (roll < kOneLowBelow) return {Booster(rank0)};
    if (roll < kTwoLowBelow) return {Booster(rank0), Booster(rank0)};
    if (roll < kOneHighBelow) return {Booster(rank1)};
    return {Booster(rank0), Booster(rank1)};
}

}  // namespace game::HourGifts
