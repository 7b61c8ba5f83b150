/*
 * Schedules the daily reminders each time the component starts, after making sure that their
 * Android channel is registered. The morning and evening ones pick their text from what the player
 * can do at that moment, and the midday one has a fixed text. All of them go through Schedule,
 * which replaces the pending notice of the same id and repeats it every 24 hours.
 */
#include "shop/reminders/OfflineNotificationManager.h"

#include "engine/storage/Settings.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "services/Notifications.h"

namespace game {
namespace {

using services::Notifications;

constexpr int kDefaultImportance = 3;
constexpr char kSmallIcon[] = "small_icon";
constexpr char kLargeIcon[] = "large_icon";
constexpr char kRemindTitle[] = "noti_daily_remind_title";

// Each reminder needs an id of its own, because Schedule cancels whatever is pending under the id
// it is given.
constexpr int kMorningId = 1;
constexpr int kEveningId = 2;
constexpr int kChallengesId = 3;
constexpr int kMorningHour = 11;
constexpr int kChallengesHour = 12;
constexpr int kEveningHour = 20;

}  // namespace

void OfflineNotificationManager::OnStart() {
    // The channel comes first, since the notices name it by CHANNEL_ID.
    AsignChannelNotificationAndroid();
    TurnOnNotification();
}

void OfflineNotificationManager::AsignChannelNotificationAndroid() const {
    Settings& saved = The<Settings>();
    // The channel is registered once and then remembered in the settings. Its name and description
    // therefore stay in the language of that first start, and a change to these texts does not
    // reach players who have the key.
    if (saved.HasKey(CHANNEL_EXIST)) return;
    The<Notifications>().RegisterChannel({CHANNEL_ID, GameLanguage::Get("channel_android_name"),
                                          GameLanguage::Get("channel_android_description"), kDefaultImportance});
    saved.SetInt(CHANNEL_EXIST, 1);
}

void OfflineNotificationManager::TurnOnNotification() const {
    SetUpNotificationDaily11h();
    SetUpNotificationDaily12h();
    SetUpNotificationDaily20h();
}

void OfflineNotificationManager::SetUpNotificationDaily11h() const {
    // The text is fixed here and not when the notice fires, so its daily repeats say the same
    // until the next start schedules it again.
    Schedule(kMorningId, kMorningHour, kRemindTitle, GetNotificationContent());
}

void OfflineNotificationManager::SetUpNotificationDaily12h() const {
    Schedule(kChallengesId, kChallengesHour, "noti_daily_challenges_title", GameLanguage::Get("noti_daily_challenges"));
}

void OfflineNotificationManager::SetUpNotificationDaily20h() const {
    Schedule(kEveningId, kEveningHour, kRemindTitle, GetNotificationContent());
}

void OfflineNotificationManager::CancelAllNotification() const {
    The<Notifications>().CancelAll();
}

// The first case that holds wins, so a waiting daily gift hides a free spin.
std::string OfflineNotificationManager::GetNotificationContent() {
    const PlayerData& player = PlayerData::Instance();
    if (player.CanTakeDailyGift()) return GameLanguage::Get("noti_daily_gifts");
    // A spin that is due exactly now, with a difference of zero, counts as free.
    if (player.TimeSpinLuckyWheel() - Now() <= std::chrono::seconds(0)) return GameLanguage::Get("noti_lucky_spin");
    return GameLanguage::Get("noti_daily_play");
}

// The title comes as a language key and is looked up here, while the text must already be
// localized. For hour 11, a start on Monday at 09:00 gives midnight plus 11 plus 24 hours, which
// is Tuesday at 11:00.
void OfflineNotificationManager::Schedule(int id, int hour, const std::string& titleKey,
                                          const std::string& text) const {
    // Tomorrow at that hour, even when it is still ahead today.
    services::Notification notice{
        .id = id,
        .channel = CHANNEL_ID,
        .title = GameLanguage::Get(titleKey),
        .text = text,
        .smallIcon = kSmallIcon,
        .largeIcon = kLargeIcon,
        .fireTime = StartOfDay(Now()) + std::chrono::hours(hour) + std::chrono::hours(24),
        .repeatInterval = std::chrono::hours(24),
    };
    Notifications& notifications = The<Notifications>();
    notifications.Cancel(id);
    notifications.Schedule(notice);
}

}  // namespace game
