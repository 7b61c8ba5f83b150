/*
 * Keeps two challenge notices scheduled, one for the morning and one for the evening, and turns an
 * opened or received one into a challenge popup. OnCreate sets the fixed times and the channel
 * that OnStart needs, so it must run first. The challenger's name travels inside the notice as
 * intentData, waits in PvpLevelData, and is read from there by ShowPopupChallenges.
 */
#include "online/challenger/ChallengeAndroidNotification.h"

#include "engine/storage/Settings.h"
#include "foundation/AppConfig.h"
#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/saving/Saved.h"
#include "online/challenger/PopupChallenges.h"
#include "online/pvp/PvpLevelData.h"
#include "services/Notifications.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using services::NotificationStatus;

constexpr int kHighImportance = 4;
// Compared by whole hours, so 12:59 still counts as morning and 13:00 does not.
constexpr int kLatestMorningHour = 12;
constexpr int kSpreadMinutes = 10;
constexpr int kPercent = 100;
constexpr char kFirstTimeKey[] = "IS_FIRST_TIME";

std::string SavedTimeKey(int id) {
    return fmt::format("SAVE_LOCAL_TIME_{0}", id);
}

std::string SavedTimeText(int id) {
    const std::string saved = The<Settings>().GetString(SavedTimeKey(id));
    return saved.empty() ? "NULL" : saved;
}

int HourOf(DateTime time) {
    return static_cast<int>(std::chrono::hh_mm_ss(time - StartOfDay(time)).hours().count());
}

// Moves a time to the next day with a random shift of up to about ten minutes either way: 20:15
// becomes roughly 20:05 to 20:25.
DateTime OneDayLater(DateTime time) {
    return time + std::chrono::days(1) + std::chrono::minutes(RandomInt(-kSpreadMinutes, kSpreadMinutes + 1));
}

bool MayShowChallenger() {
    return GlobalSetting::NetworkRequirement() && GlobalSetting::PvpRequirement() &&
           !PopupManager::Instance().hasPopupShowing;
}

}  // namespace

const std::string& ChallengeAndroidNotification::challengerName() {
    return PvpLevelData::Instance().challengerName;
}

void ChallengeAndroidNotification::Clear() {
    PvpLevelData::Instance().challengerName.clear();
}

void ChallengeAndroidNotification::OnCreate() {
    const DateTime tomorrow = StartOfDay(Now()) + std::chrono::days(1);
    AM_11H = tomorrow + 11h;
    PM_11H = tomorrow + 23h;
    AsignChannelNotificationAndroid();
    The<services::Notifications>().received.Subscribe(
        *this, [this](const services::Notification& data) { ReceivedChallengeNotification(data); });
}

void ChallengeAndroidNotification::OnStart() {
    if (!GlobalSetting::PvpRequirement()) return;
    RetrieveLastNotificationData();
    const DateTime updated = GetUpdateTime();
    // The notice for the half of the day in which the game was last saved follows that time, and
    // the other takes its fixed hour. Saved at 20:15: tomorrow at 11:00 and about 20:15. Saved at
    // 09:30: tomorrow at about 09:30 and at 23:00.
    const bool afternoon = HourOf(updated) > kLatestMorningHour;
    SendChallengeNotification(kMorningNotice, afternoon ? AM_11H : OneDayLater(updated));
    SendChallengeNotification(kEveningNotice, afternoon ? OneDayLater(updated) : PM_11H);
}

void ChallengeAndroidNotification::AsignChannelNotificationAndroid() const {
    The<services::Notifications>().RegisterChannel(
        {CHALLENGE_ANDROID_ID, CHALLENGE_ANDROID_NAME, CHALLENGE_ANDROID_DESCRIPTION, kHighImportance});
}

void ChallengeAndroidNotification::RetrieveLastNotificationData() const {
    const auto opener = The<services::Notifications>().TakeOpener();
    if (!opener || opener->intentData.empty()) return;
    PvpLevelData::Instance().challengerName = opener->intentData;
    Log::Info("Retrieve notification Id [{0}]: {1}", opener->id, opener->intentData);
}

// Today, at the time of day of the last change of the saved game. A missing or unreadable stamp counts as now.
DateTime ChallengeAndroidNotification::GetUpdateTime() const {
    // Just the time of day is kept: a stamp from three days ago at 18:40 gives today at 18:40.
    // That may still lie ahead, and OneDayLater then moves it to tomorrow.
    const DateTime stamp = LoadDate(Const::LAST_UPDATE_TIME).value_or(Now());
    return StartOfDay(Now()) + (stamp - StartOfDay(stamp));
}

void ChallengeAndroidNotification::SendChallengeNotification(int id, DateTime nextFiretime) const {
    services::Notifications& notices = The<services::Notifications>();
    const NotificationStatus status = notices.StatusOf(id);
    // A pending notice keeps its time and name, so starting the game again does not push it back.
    if (status == NotificationStatus::Scheduled) {
        return Log::Info("[(Scheduled)Notification {0}]: {1}", id, SavedTimeText(id));
    }

    // A delivered notice is taken down before its successor is scheduled under the same id. Any
    // other status that gets here is scheduled as well, with the fixed English text.
    const bool delivered = status == NotificationStatus::Delivered;
    if (delivered) notices.Cancel(id);
    const std::string name = PvpLevelData::Instance().nameData.GetRandomName();
    services::Notification notice{
        .id = id,
        .channel = CHALLENGE_ANDROID_ID,
        .title = "My Majesty!",
        .text = delivered ? Localize("txt_challenge_request_noti", name) : name + " Changllenges You",
        .smallIcon = "small_icon",
        .largeIcon = "large_icon",
        .fireTime = nextFiretime,
        .intentData = name,
    };
    // Saved before the log lines below, which read it back.
    The<Settings>().SetString(SavedTimeKey(id), FormatDateTime(nextFiretime));
    notices.Schedule(notice);
    if (delivered) return Log::Info("[(Delivered)Notification {0}]: {1}", id, SavedTimeText(id));
    Log::Error("[(Unknown)Notification {0}]: {1}", id, SavedTimeText(id));
}

void ChallengeAndroidNotification::ReceivedChallengeNotification(const services::Notification& data) const {
    // An empty name must not wipe one that is waiting for its popup.
    if (data.intentData.empty()) return;
    PvpLevelData::Instance().challengerName = data.intentData;
    Log::Info("Receive notification Id [{0}]: {1}", data.id, data.intentData);
}

// Returns whether a popup was shown; on false, `onClose` has not been called. With `customData`
// the challenger is random; without it the name must come from a notice, and `onClose` is not
// passed on.
bool ChallengeAndroidNotification::ShowPopupChallenges(bool customData, Action onClose) {
    if (!MayShowChallenger()) return false;
    const std::string randomName = PvpLevelData::Instance().nameData.GetRandomName();
    if (customData) {
        Settings& saved = The<Settings>();
        // The first popup skips the rate and the tournament check, and the key then marks it as
        // spent.
        if (!saved.HasKey(kFirstTimeKey)) {
            PopupChallenges::Instance().Show(randomName, std::move(onClose));
            saved.SetString(kFirstTimeKey, "TRUE");
            return true;
        }
        // A rate of 30 lets rolls of 0 to 29 through, and a rate of 0 lets none.
        if (RandomInt(0, kPercent + 1) >= AppConfig::Instance().CHALLENGE_RATE()) return false;
        if (PvpLevelData::Instance().isInTournament) return false;
        PopupChallenges::Instance().Show(randomName, std::move(onClose));
        return true;
    }
    const std::string named = challengerName();  // the popup forgets it as it opens
    if (named.empty()) return false;
    PopupChallenges::Instance().Show(named, {});
    return true;
}

}  // namespace game
