#include "foundation/player/PlayerData.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/saving/Saved.h"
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

// Beyond any level that can be played: a save that holds more is broken, and is kept within reach so that counting
// on from it is safe.
constexpr int kMostLevels = 1'000'000;

int ReadLevel(const Settings& saved, std::string_view key) {
    const int level = saved.GetInt(key);
    if (level >= 0 && level <= kMostLevels) return level;
    Log::Warning("[DATA] Saved \"{}\" holds no possible level: {}", key, level);
    return std::clamp(level, 0, kMostLevels);
}

void Store(int& field, std::string_view key, int value) {
    field = value;
    The<Settings>().SetInt(key, value);
}

// Whether today is another day than the one saved: by its date when there is one, else (a save from before the dates
// were kept) by the day of the month alone.
bool IsNewDay(std::string_view dayNumberKey, std::string_view dateKey) {
    const Settings& saved = The<Settings>();
    if (const auto last = LoadDate(dateKey)) return !IsSameDay(*last, Now());
    return saved.GetInt(dayNumberKey) != DayOfMonth(Now());
}

void StoreCurrency(int& field, std::string_view key, long long value, const Event<int>& changed) {
    if (value > PlayerData::kMaxCurrency || value < std::numeric_limits<int>::min()) return;
    field = static_cast<int>(value);
    changed.Raise(field);
    The<Settings>().SetInt(key, field);  // a handler may have set it again
}

}  // namespace

void PlayerData::Reload() {
    const Settings& saved = The<Settings>();
    gold = saved.GetInt(KEY_GOLD);
    gem = saved.GetInt(KEY_GEM);
    shard = saved.GetInt(KEY_SHARD);
    ReloadRankPoint();
    highestLevel = ReadLevel(saved, KEY_HIGHEST_LEVEL);
    highestEndlessLevel = ReadLevel(saved, KEY_HIGHEST_ENDLESS_LEVEL);
    day = std::clamp(saved.GetInt(KEY_DAY), 0, kDaysInWeek - 1);
    amountUpgradeTechnology = saved.GetInt(AMOUNT_UPGRADE_TECHNOLOGY);
    lockVibrate = saved.GetInt(kLockVibrateKey);
    x2Speed = false;

    CheckDailyGift();
    timeSpinLuckyWheel = ParseDateTime(kSpinTime.Load<std::string>().value_or("")).value_or(Now());
    timeDay7 = ParseTimeSpan(kWeekSpan.Load<std::string>().value_or("")).value_or(std::chrono::seconds{0});
    Check7day();
}

void PlayerData::SetGold(long long value) {
    StoreCurrency(gold, KEY_GOLD, value, EvtGoldChange);
}

void PlayerData::SetGem(long long value) {
    StoreCurrency(gem, KEY_GEM, value, EvtGemChange);
}

void PlayerData::SetShard(int value) {
    EvtShardChange.Raise(shard, value);
    Store(shard, KEY_SHARD, value);
}

void PlayerData::SetHighestLevel(int value) {
    Store(highestLevel, KEY_HIGHEST_LEVEL, value);
    EvtHighestLevelChange.Raise(value);
}

void PlayerData::SetHighestEndlessLevel(int value) {
    Store(highestEndlessLevel, KEY_HIGHEST_ENDLESS_LEVEL, value);
}

void PlayerData::SetRANKPOINT(int value) {
    if (!FacebookLoginManager::Instance().isLoggedIn()) return;
    Store(rankPoint, Const::RANK_POINT, value);
    PlayFapManager& backend = PlayFapManager::Instance();
    backend.UpdateUserData({{Const::RANK_POINT, std::to_string(value)}});
    backend.SendValueToLeaderboard(Const::PVP_LEADERBOARD, value);
    backend.SendValueToLeaderboard(Const::WEEKLY_PVP_LEADERBOARD, value);
}

void PlayerData::ReloadRankPoint() {
    rankPoint = The<Settings>().GetInt(Const::RANK_POINT);
}

void PlayerData::SetAmountUpgradeTechnology(int value) {
    Store(amountUpgradeTechnology, AMOUNT_UPGRADE_TECHNOLOGY, value);
}

void PlayerData::SetLockVibrate(int value) {
    Store(lockVibrate, kLockVibrateKey, value);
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
    dailyGift = saved.GetInt(Const::DAILY_GIFT);
    takeDaily = saved.GetInt(Const::TAKE_DAILY);
    if (dailyGift == 0 || IsNewDay(Const::LAST_DAILY_GIFT, kDailyGiftDateKey)) {
        dailyGift = AddToSaved(Const::DAILY_GIFT);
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
    day7 = The<Settings>().GetInt(kDay7Key);
    if (!The<Settings>().HasKey(KEY_DAY)) {
        MarkDay7(today);
        SetDay(0);
        return;
    }
    if (!IsNewDay(kDay7Key, kDay7DateKey)) return;

    MarkDay7(today);
    if (IsDayClaimed(day)) {
        SetDay((day + 1) % kDaysInWeek);
        if (day == 0) SetResetDay(true);
    }
    AchievementManager::Instance().ResetDailyAchievement();
}

void PlayerData::SetDay(int value) {
    Store(day, KEY_DAY, value);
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
