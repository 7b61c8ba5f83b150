#pragma once

#include <vector>

#include "battle_ui/rewards/GameReward.h"
#include "foundation/popups/SingletonPopup.h"

namespace game {

enum class DayInWeek { Day1, Day2, Day3, Day4, Day5, Day6, Day7 };

// One day of the weekly calendar: its rewards and whether it is locked, claimable or claimed.
class DayRewards : public View {
public:
    RewardList lsReward;
    int day = 0;
    DayInWeek dayInWeek = DayInWeek::Day1;
    bool canClamp = false;

    void Init(int cell, RewardList rewards);
    void ShowLocked();
    void ShowClaimed();
    void ShowClaimable();
    void HandleClamp();
    void HandleX2Clamp();

private:
    void MarkClaimed(const char* eventFormat);
};

// The weekly calendar. Each new day moves the current cell on once the one before is claimed; the current cell pays
// once, plainly or doubled by a video, and a new week begins after the seventh.
class Popup7day : public SingletonPopup<Popup7day> {
public:
    static constexpr char FIRST_TIME_VISITING_HOME[] = "FIRST_TIME_VISITING_HOME";

    void Show();
    void Hide() override;
    using BasePopup::Hide;

    void SetUp();
    void HandleShowTime();
    void HandleClamp();
    void HandleButtonWatchVideo();
    void HandleClampX2();

    void Configure(const Config& fields) override;
    void OnCreate() override;

private:
    // Turns the calendar over to today, as opening it does.
    void Renew();
    void ShowButtons(bool shown);
    void Collect(bool doubled);

    std::vector<RewardList> cellRewards_;
    std::vector<DayRewards*> lsDayRewards;
    RewardList lsReward;
};

}  // namespace game
