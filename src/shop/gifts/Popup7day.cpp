/*
 * Runs the weekly calendar: seven cells, of which the current one can be claimed plainly or
 * doubled after a video. Renew brings the player's day up to date, lets SetUp give the cells their
 * states from the saved claims, and then starts the countdown if today's gift is gone. Collect
 * asks the claimable cell to mark itself, gathers its rewards for the overlay and closes the
 * popup. Both ways of claiming rely on the cell's canClamp, which a claim clears.
 */
#include "shop/gifts/Popup7day.h"

#include "engine/storage/Settings.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/analytics/Vocabulary.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/util/FunctionCommon.h"
#include "foundation/widgets/Countdown.h"
#include "foundation/widgets/RewardTiles.h"
#include "home/hub/HomeManager.h"
#include "home/older/map/SelecLevelManager.h"
#include "online/account/FacebookLoginManager.h"
#include "online/ads/WatchVideo.h"

namespace game {
namespace {

constexpr char kSetUpDay0[] = "SetUpDay0";
constexpr int kDoubled = 2;
constexpr float kTileSize = 110;

std::chrono::seconds UntilTomorrow() {
    const DateTime now = Now();
    return std::chrono::duration_cast<std::chrono::seconds>(FunctionCommon::EndOfDay(now) - now);
}

}  // namespace

// Cells count from 0 and their names and labels from 1, so cell 0 is "day1". The seventh shows its
// whole list and the others just their first reward, though a claim pays the full list. A cell
// stays locked until SetUp gives it a state.
void DayRewards::Init(int cell, RewardList rewards) {
    day = cell;
    dayInWeek = static_cast<DayInWeek>(cell);
    lsReward = std::move(rewards);
    GetNode().name = fmt::format("day{}", cell + 1);
    SetText("tvDay", Localize("popup_weekly_gifts_day", cell + 1));
    if (dayInWeek == DayInWeek::Day7) {
        ShowRewards(Child("rewards"), lsReward, kTileSize);
    } else if (!lsReward.empty()) {
        SetSprite("icon", RewardIcon(lsReward.front()));
        SetText("tvNor", lsReward.front().VALUE);
    }
    ShowLocked();
}

void DayRewards::ShowLocked() {
    canClamp = false;
    SetVisible("laybelChoose", false);
    SetVisible("laybelWasClamp", false);
    SetGreyed("content", false);
}

void DayRewards::ShowClaimed() {
    canClamp = false;
    SetVisible("laybelChoose", false);
    SetVisible("laybelWasClamp", true);
    SetGreyed("content", true);
}

void DayRewards::ShowClaimable() {
    canClamp = true;
    SetVisible("laybelChoose", true);
    SetVisible("laybelWasClamp", false);
    SetGreyed("content", false);
}

void DayRewards::HandleClamp() {
    if (!canClamp) return;
    MarkClaimed("weekly_day_{0}_claim");
}

void DayRewards::HandleX2Clamp() {
    if (!canClamp) return;
    // The values are doubled in place, so Collect, which copies the list after this call, pays the
    // doubled amounts: 100 becomes 200.
    for (GameReward& reward : lsReward) reward.VALUE *= kDoubled;
    MarkClaimed("weekly_day_{0}_watch_video");
}

void DayRewards::MarkClaimed(const char* eventFormat) {
    // This clears canClamp first, so a second claim of the cell does nothing.
    ShowClaimed();
    const std::string key = PlayerData::DayClaimKey(day);
    The<Settings>().SetInt(key, 1);
    // The claim is stored under its key before that key is passed on to save the progress.
    FacebookLoginManager::Instance().SaveProgress(key);
    // The pattern arrives as a parameter, so fmt cannot check it at compile time and needs
    // fmt::runtime. Cell 0 reports as day 1.
    GlobalEventManager::Instance().Send(fmt::format(fmt::runtime(eventFormat), ToInt(dayInWeek) + 1));
}

void Popup7day::Configure(const Config& fields) {
    for (const Config& cell : fields["days"].Items()) {
        RewardList rewards;
        for (const Config& reward : cell.Items()) rewards.push_back(GameReward::FromConfig(reward));
        cellRewards_.push_back(std::move(rewards));
    }
}

void Popup7day::OnCreate() {
    for (int cell = 0; cell < PlayerData::kDaysInWeek; ++cell) {
        const bool last = cell == PlayerData::kDaysInWeek - 1;
        lsDayRewards.push_back(
            &AddRow<DayRewards>("days", last ? "shop/gifts/DayRewardsLast" : "shop/gifts/DayRewards"));
        // Configure must have filled cellRewards_ by now. A cell that the configuration does not
        // cover gets an empty list.
        lsDayRewards.back()->Init(cell, cell < std::ssize(cellRewards_) ? cellRewards_[cell] : RewardList{});
    }
    OnTap("btnClamp", [this] { HandleClamp(); });
    OnTap("btnWathVideo", [this] { HandleButtonWatchVideo(); });
}

void Popup7day::Show() {
    BasePopup::Show();
    The<Settings>().SetInt(FIRST_TIME_VISITING_HOME, 1);
    Renew();
}

void Popup7day::SetUp() {
    PlayerData& player = PlayerData::Instance();
    Settings& saved = The<Settings>();
    // A new week clears the seven claims before the states are worked out below. Dropping the flag
    // keeps the next opening from wiping claims made in the new week.
    if (player.ResetDay()) {
        for (int cell = 0; cell < PlayerData::kDaysInWeek; ++cell) saved.SetInt(PlayerData::DayClaimKey(cell), 0);
        player.SetResetDay(false);
    }
    if (player.Day() != 0) {
        saved.SetInt(kSetUpDay0, 0);
    } else if (saved.GetInt(kSetUpDay0) == 0) {
        saved.SetInt(kSetUpDay0, 1);
    }

    // The day moves on only from a claimed cell, so the current cell is the one that may pay.
    for (DayRewards* cell : lsDayRewards) {
        // Claimed is tested before current, because today's cell is both once its gift has been
        // taken.
        if (player.IsDayClaimed(cell->day)) {
            cell->ShowClaimed();
        } else if (cell->day == player.Day()) {
            cell->ShowClaimable();
        } else {
            cell->ShowLocked();
        }
    }
    ShowButtons(!player.IsDayClaimed(player.Day()));
}

void Popup7day::ShowButtons(bool shown) {
    SetVisible("btnClamp", shown);
    SetVisible("btnWathVideo", shown);
    SetVisible("timeBox", !shown);
}

// Reads the button that SetUp has just shown or hidden, so it must run after it. While a gift can
// still be claimed, no countdown is started.
void Popup7day::HandleShowTime() {
    if (IsVisible("btnClamp")) return;
    const auto wording = [](std::chrono::seconds left) {
        return GameLanguage::Get("popup_weekly_gifts_next_day_in") + " " + FormatHours(left);
    };
    // At midnight the next day's cell opens under the player's eyes.
    Countdown::Run(Child("tmpTime"), Countdown::UntilEndOfToday(), wording, [this] { Renew(); });
}

void Popup7day::Renew() {
    // The day must be brought up to date before SetUp compares the cells with it.
    PlayerData::Instance().Check7day();
    SetUp();
    HandleShowTime();
}

void Popup7day::HandleClamp() {
    Collect(false);
}

void Popup7day::HandleButtonWatchVideo() {
    WatchVideo(*this, AdsLocation::WeeklyRewards, [this] { HandleClampX2(); });
}

void Popup7day::HandleClampX2() {
    Collect(true);
    PlayerData::Instance().SetTimeDay7(UntilTomorrow());
}

void Popup7day::Collect(bool doubled) {
    // Emptied first, so that rewards from an earlier collection are not paid again.
    lsReward.clear();
    for (int index = 0; index < std::ssize(lsDayRewards); ++index) {
        DayRewards& cell = *lsDayRewards[index];
        if (!cell.canClamp) continue;
        // The cell is marked before its list is copied, as the doubling happens in that call.
        doubled ? cell.HandleX2Clamp() : cell.HandleClamp();
        lsReward.insert(lsReward.end(), cell.lsReward.begin(), cell.lsReward.end());
        if (!doubled) GlobalEventManager::Instance().OnWeeklyGiftClaim(index);
    }
    // With nothing to pay, such as when the cell was claimed already, the overlay is not opened.
    if (lsReward.empty()) return;
    EffectUIManager::Instance().CollectRewards(lsReward);
    ShowButtons(false);
    if (const HomeManager* home = HomeManager::Existing()) home->SetVisible("noti7day", false);
    Hide();
}

void Popup7day::Hide() {
    // The countdown is stopped first, since its end would renew a calendar that is no longer
    // shown.
    Countdown::Stop(Child("tmpTime"));
    BasePopup::Hide(SelecLevelManager::ReleaseIfOpen);
}

}  // namespace game
