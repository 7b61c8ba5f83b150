#pragma once

#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "foundation/Prelude.h"

namespace services {
struct Notification;
}

namespace game {

// Once PvP is open, two notices a day announce a challenger by name. A notice that opened the game, or arrived while
// it ran, leaves its challenger for the challenger popup, which the home screen also shows now and then by itself.
class ChallengeAndroidNotification : public Component {
public:
    static constexpr char CHANNEL_CHALLENGE_ANDROID[] = "CHANNEL_CHALLENGE_ANDROID";
    static constexpr char CHALLENGE_ANDROID_ID[] = "CHALLENGE_ANDROID_ID";
    static constexpr char CHALLENGE_ANDROID_NAME[] = "CHALLENGE_ANDROID_NAME";
    static constexpr char CHALLENGE_ANDROID_DESCRIPTION[] = "CHALLENGE_ANDROID_DESCRIPTION";
    static constexpr int kMorningNotice = 20;
    static constexpr int kEveningNotice = 30;

    // The challenger named by the last notice; empty when none. It lasts for the run of the app.
    static const std::string& challengerName();
    static void Clear();

    // Shows the challenger popup when it may: with `customData` a random challenger, else the one of a notice.
    static bool ShowPopupChallenges(bool customData, Action onClose = {});

    void OnCreate() override;
    void OnStart() override;

    void AsignChannelNotificationAndroid() const;
    void RetrieveLastNotificationData() const;
    DateTime GetUpdateTime() const;
    void SendChallengeNotification(int notificationId, DateTime nextFiretime) const;
    void ReceivedChallengeNotification(const services::Notification& data) const;

private:
    std::vector<int> notificationId{kMorningNotice, kEveningNotice};
    DateTime AM_11H{};
    DateTime PM_11H{};
};

}  // namespace game
