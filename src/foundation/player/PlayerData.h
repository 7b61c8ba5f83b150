#pragma once

#include <chrono>
#include <string>

#include "foundation/Singleton.h"

namespace game {

// The player's wallet and progress counters. Every setter saves at once.
class PlayerData : public Singleton<PlayerData> {
public:
    static constexpr char KEY_GOLD[] = "key_gold";
    static constexpr char KEY_GEM[] = "key_gem";
    static constexpr char KEY_SHARD[] = "key_shard";
    static constexpr char KEY_HIGHEST_LEVEL[] = "highest_level";
    static constexpr char KEY_HIGHEST_ENDLESS_LEVEL[] = "highest_endless_level";
    static constexpr char KEY_DAY[] = "key_day";
    static constexpr char KEY_TIME_SPIN[] = "key_time_spin";
    static constexpr char KEY_DAY_7[] = "key_Day_7";
    static constexpr char AMOUNT_UPGRADE_TECHNOLOGY[] = "amount_upgrade_technology";
    static constexpr int kMaxCurrency = 999'999'999;
    // The story's levels: the rows of each of Data/Story*Data.txt, two chapters of ten.
    static constexpr int kStoryLevels = 20;
    // Beyond any endless level that can be played: a save that holds more is broken, and is kept within reach so
    // that counting on from it is safe.
    static constexpr int kMostLevels = 1'000'000;
    static constexpr int kDaysInWeek = 7;
    // Each upgrade of the technology gives one level to one technology: the sum of their highest levels in
    // Templates/managers/CharacterData.json (50, 50, 20, 20, 25, 15, 25, 25 and 10).
    static constexpr int kMostTechnologyUpgrades = 240;

    Event<int> EvtGoldChange;
    Event<int> EvtGemChange;
    Event<int, int> EvtShardChange;  // from, to
    Event<int> EvtHighestLevelChange;

    bool x2Speed = false;  // the battle's double-speed switch

    // A wallet holds 0 to kMaxCurrency: a value beyond is brought within, with a log line. Check before spending.
    int Gold() const { return gold; }
    void SetGold(long long value);
    void AddGold(long long amount) { SetGold(gold + amount); }
    int Gem() const { return gem; }
    void SetGem(long long value);
    void AddGem(long long amount) { SetGem(gem + amount); }

    int Shard() const { return shard; }
    void SetShard(long long value);

    // The highest cleared story level, 0 before the first and kStoryLevels once the story is cleared.
    int HighestLevel() const { return highestLevel; }
    void SetHighestLevel(long long value);
    int HighestEndlessLevel() const { return highestEndlessLevel; }
    void SetHighestEndlessLevel(long long value);

    // Rank points change only while the player is logged in, and then go to both leaderboards.
    int RANKPOINT() const { return rankPoint; }
    void SetRANKPOINT(long long value);
    void ReloadRankPoint();

    int AmountUpgradeTechnology() const { return amountUpgradeTechnology; }
    void SetAmountUpgradeTechnology(long long value);

    // 1 while vibration is switched off.
    int LockVibrate() const { return lockVibrate; }
    void SetLockVibrate(int value);

    DateTime FirstTimePlay() const;
    void SetFirstTimePlay(DateTime time);
    DateTime TimeSpinLuckyWheel() const { return timeSpinLuckyWheel; }
    void SetTimeSpinLuckyWheel(DateTime time);

    // The power score of the unit types that the player has unlocked.
    float POWER() const;

    // The daily gift is due once on each day that the game is played.
    void CheckDailyGift();
    bool CanTakeDailyGift() const { return takeDaily == 1; }
    void MarkDailyGiftTaken();
    int DailyGift() const { return dailyGift; }

    // On a new day the daily tasks start again, and the weekly calendar moves on if its current cell was claimed.
    void Check7day();
    int Day() const { return day; }
    void SetDay(int value);
    int Day7() const { return day7; }
    void SetDay7(int dayOfMonth);
    std::chrono::seconds TimeDay7() const { return timeDay7; }
    void SetTimeDay7(std::chrono::seconds span);

    // The saved flag that the calendar sets, and syncs, when its cell `cell` is claimed.
    static std::string DayClaimKey(int cell);
    bool IsDayClaimed(int cell) const { return IsClaimedThisWeek(DayClaimKey(cell)); }
    // Whether the claim flag saved under `key` is set and belongs to this week.
    bool IsClaimedThisWeek(const std::string& key) const;

    // Set when the week wraps, until the calendar has cleared the old week's cells.
    bool ResetDay() const;
    void SetResetDay(bool value);

    // Reads everything from the settings store again and runs the day checks, as each scene does when it opens.
    void Reload();

    void OnCreate() override { Reload(); }

private:
    int lockVibrate = 0;
    int gold = 0;
    int gem = 0;
    int shard = 0;
    int day = 0;  // the weekly calendar's cell, 0 to 6
    DateTime timeSpinLuckyWheel;
    std::chrono::seconds timeDay7{0};
    int amountUpgradeTechnology = 0;
    int highestEndlessLevel = 0;
    int highestLevel = 0;
    int rankPoint = 0;
    int dailyGift = 0;  // the number of different days played
    int takeDaily = 0;
    int day7 = 0;  // the day of the month of the last weekly check

    // The calendar's own check: today's day number, and today's date beside it.
    void MarkDay7(int dayOfMonth);
};

}  // namespace game
