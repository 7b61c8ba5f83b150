#pragma once

#include <string>

#include "foundation/Singleton.h"

namespace services {
struct Notification;
}

namespace game {

// The three daily reminders. Each start of the game schedules them afresh for tomorrow, with the text of what is
// waiting now; a new scheduling replaces the one of the same id.
class OfflineNotificationManager : public SingletonComponent<OfflineNotificationManager> {
public:
    static constexpr char CHANNEL_ID[] = "channel_android_id";
    static constexpr char CHANNEL_EXIST[] = "channel_android_exist";

    void AsignChannelNotificationAndroid() const;
    void TurnOnNotification() const;
    void SetUpNotificationDaily11h() const;
    void SetUpNotificationDaily12h() const;
    void SetUpNotificationDaily20h() const;
    void CancelAllNotification() const;

    // What the 11:00 and 20:00 reminders say: the daily gift, else a free spin, else an invitation to play.
    static std::string GetNotificationContent();

    void OnStart() override;

private:
    void Schedule(int id, int hour, const std::string& titleKey, const std::string& text) const;
};

}  // namespace game
