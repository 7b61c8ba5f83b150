#include "foundation/player/PlayerData.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/saving/Saved.h"
#include "foundation/saving/SavedNumbers.h"
#include "foundation/util/Durations.h"
#include "online/account/FacebookLoginManager.h"
#include "online/backend/PlayFapManager.h"
#include "online/backend/Sync.h"
#include "shop/tasks/AchievementManager.h"

namespace game {
namespace {

constexpr char kLockVibrateKey[] = "lockVibrate";
constexpr char kFirstLockVibrateKey[] = "FirstLockVibrate";
constexpr char kDay7Key[] = "day7";
// The day numbers above stay as they were saved; the dates beside them tell a month or a year later from the same day.
constexpr char kDailyGiftDateKey[] = "last_daily_gift_date";
constexpr char kDay7DateKey[] = "day7_date";
constexpr char kResetDayKey[] = "reset_day";
constexpr SavedJson kSpinTime{PlayerData::KEY_TIME_SPIN};
constexpr SavedJson kWeekSpan{PlayerData::KEY_DAY_7};

// Each saved number of the player's, within what the game gives it.
using namespace SavedNumbers;
constexpr SavedInt kLockVibrate{kLockVibrateKey, 0, 1};
constexpr SavedInt kDailyGift{Const::DAILY_GIFT};
// A day of the month; another is no day, and only makes the next check a new day.
constexpr SavedInt kLastDailyGift{Const::LAST_DAILY_GIFT, 0, 31, 0, IfOutside::Drop};
constexpr SavedInt kDay7{kDay7Key, 0, 31, 0, IfOutside::Drop};

void Store(int& field, std::string_view key, int value) {
    field = value;
    The<Settings>().SetInt(key, value);
}

// Whether today is another day than the one saved: by its date when there is one, else (a save from before the dates
// were kept) by the day of the month alone.
bool IsNewDay(const SavedInt& dayNumber, std::string_view dateKey) {
    if (const auto last = LoadDate(dateKey)) return !IsSameDay(*last, Now());
    return dayNumber.Read() != DayOfMonth(Now());
}

// A wallet holds 0 to its cap: a credit stops at the cap, and a debit at 0, with a log line.
int InWallet(const SavedInt& wallet, long long value) {
    return wallet.Within(value, "would come to");
}

void StoreCurrency(int& field, const SavedInt& wallet, long long value, const Event<int>& changed) {
    field = InWallet(wallet, value);
    changed.Raise(field);
    The<Settings>().SetInt(wallet.key, field);  // a handler may have set it again
}

}  // namespace

void PlayerData::Reload() {
    gold = kGold.Read();
    gem = kGem.Read();
    shard = kShard.Read();
    ReloadRankPoint();
    highestLevel = kHighestLevel.Read();
    highestEndlessLevel = kHighestEndlessLevel.Read();
    day = kDay.Read();
    amountUpgradeTechnology = kTechnologyUpgrades.Read();
    lockVibrate = kLockVibrate.Read();
    x2Speed = false;

    CheckDailyGift();
    timeSpinLuckyWheel = ParseDateTime(kSpinTime.Load<std::string>().value_or("")).value_or(Now());
    timeDay7 = ParseTimeSpan(kWeekSpan.Load<std::string>().value_or("")).value_or(std::chrono::seconds{0});
    Check7day();
}

void PlayerData::SetGold(long long value) {
    StoreCurrency(gold, kGold, value, EvtGoldChange);
}

void PlayerData::SetGem(long long value) {
    StoreCurrency(gem, kGem, value, EvtGemChange);
}

void PlayerData::SetShard(long long value) {
    const int held = InWallet(kShard, value);
    EvtShardChange.Raise(shard, held);
    Store(shard, KEY_SHARD, held);
}

void PlayerData::SetHighestLevel(long long value) {
    Store(highestLevel, KEY_HIGHEST_LEVEL, kHighestLevel.Within(value, "was given"));
    EvtHighestLevelChange.Raise(highestLevel);
}

void PlayerData::SetHighestEndlessLevel(long long value) {
    Store(highestEndlessLevel, KEY_HIGHEST_ENDLESS_LEVEL, kHighestEndlessLevel.Within(value, "was given"));
}

void PlayerData::SetRANKPOINT(long long value) {
    if (!FacebookLoginManager::Instance().isLoggedIn()) return;
    Store(rankPoint, Const::RANK_POINT, kRankPoint.Within(value, "was given"));
    PlayFapManager& backend = PlayFapManager::Instance();
    backend.UpdateUserData({{Const::RANK_POINT, std::to_string(rankPoint)}});
    backend.SendValueToLeaderboard(Const::PVP_LEADERBOARD, rankPoint);
    backend.SendValueToLeaderboard(Const::WEEKLY_PVP_LEADERBOARD, rankPoint);
}

void PlayerData::ReloadRankPoint() {
    rankPoint = kRankPoint.Read();
}

void PlayerData::SetAmountUpgradeTechnology(long long value) {
    amountUpgradeTechnology = kTechnologyUpgrades.Write(value);
}

void PlayerData::SetLockVibrate(int value) {
    lockVibrate = kLockVibrate.Write(value);
}

DateTime PlayerData::FirstTimePlay() const {
    return LoadDate(Sync::FIRSTTIMEPLAY).value_or(Now());
}

void PlayerData::SetFirstTimePlay(DateTime time) {
    SaveDate(Sync::FIRSTTIMEPLAY, time);
}

void PlayerData::SetTimeSpinLuckyWheel(DateTime time) {
    timeSpinLuckyWheel = time;
    kSpinTime.Save(FormatDateTime(time));
    FacebookLoginManager::Instance().SaveTimeProcess(KEY_TIME_SPIN);
}

void PlayerData::CheckDailyGift() {
    Settings& saved = The<Settings>();
    const int today = DayOfMonth(Now());
    dailyGift = kDailyGift.Read();
    takeDaily = kTakeDaily.Read();
    if (dailyGift == 0 || IsNewDay(kLastDailyGift, kDailyGiftDateKey)) {
        dailyGift = kDailyGift.Add(1);
        Store(takeDaily, Const::TAKE_DAILY, 1);
        saved.SetInt(Const::LAST_DAILY_GIFT, today);
        SaveDate(kDailyGiftDateKey, Now());
    }

    // A new player starts with vibration off.
    if (saved.GetInt(kFirstLockVibrateKey) == 0) {
        SetLockVibrate(1);
        saved.SetInt(kFirstLockVibrateKey, 1);
    }
}

void PlayerData::MarkDailyGiftTaken() {
    Store(takeDaily, Const::TAKE_DAILY, 0);
}

void PlayerData::Check7day() {
    const int today = DayOfMonth(Now());
    day7 = kDay7.Read();
    if (!The<Settings>().HasKey(KEY_DAY)) {
        MarkDay7(today);
        SetDay(0);
        return;
    }
    if (!IsNewDay(kDay7, kDay7DateKey)) return;

    MarkDay7(today);
    if (IsDayClaimed(day)) {
        SetDay((day + 1) % kDaysInWeek);
        if (day == 0) SetResetDay(true);
    }
    AchievementManager::Instance().ResetDailyAchievement();
}

void PlayerData::SetDay(int value) {
    day = kDay.Write(value);
    FacebookLoginManager::Instance().SaveProgress(KEY_DAY);
}

// A day number set from outside the calendar's own check (the developers' "next day") leaves no date beside it, so
// that the number alone decides.
void PlayerData::SetDay7(int dayOfMonth) {
    Store(day7, kDay7Key, dayOfMonth);
    The<Settings>().DeleteKey(kDay7DateKey);
}

void PlayerData::MarkDay7(int dayOfMonth) {
    SetDay7(dayOfMonth);
    SaveDate(kDay7DateKey, Now());
}

void PlayerData::SetTimeDay7(std::chrono::seconds span) {
    timeDay7 = span;
    kWeekSpan.Save(FormatTimeSpan(span));
}

std::string PlayerData::DayClaimKey(int cell) {
    return fmt::format("WEEKLY_CLAIMED_DAY_{}", cell);
}

bool PlayerData::IsClaimedThisWeek(const std::string& key) const {
    // Until the calendar has cleared them, the flags are last week's.
    return !ResetDay() && The<Settings>().GetBool(key);
}

bool PlayerData::ResetDay() const {
    return The<Settings>().GetBool(kResetDayKey);
}

void PlayerData::SetResetDay(bool value) {
    The<Settings>().SetBool(kResetDayKey, value);
    FacebookLoginManager::Instance().SaveProgress(kResetDayKey);
}

}  // namespace game
