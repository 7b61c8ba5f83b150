#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Calendar.h"
#include "engine/core/Event.h"

namespace services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    int id = 0;
    std::string channel{};
    std::string title{};
    std::string text{};
    std::string smallIcon{};
    std::string largeIcon{};
    engine::DateTime fireTime{};
    std::chrono::seconds repeatInterval{0};  // 0 fires once
    std::string intentData{};
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

// Local notifications. Their schedule outlives the app.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    // Replaces the notification of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual NotificationStatus StatusOf(int id) const = 0;

    // The notification that opened the app. It is told once only.
    virtual std::optional<Notification> TakeOpener() = 0;

    // One fell due while the app was running.
    engine::Event<const Notification&> received;
};

}  // namespace services
