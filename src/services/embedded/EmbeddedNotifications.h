#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "services/Notifications.h"
#include "services/embedded/Switchboard.h"

namespace services {

// A schedule in a file. What falls due while the game runs is received, and of what fell due while it was closed, the
// last counts as having opened it.
class EmbeddedNotifications final : public Notifications, private engine::Owner {
public:
    EmbeddedNotifications(Switchboard& switchboard, std::filesystem::path file);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    NotificationStatus StatusOf(int id) const override;
    std::optional<Notification> TakeOpener() override { return std::exchange(opener_, {}); }

private:
    struct Entry {
        Notification notification;
        bool delivered = false;
    };

    // Each with the time at which it last fell due, earliest first.
    std::vector<Notification> DeliverDue();
    void Load();
    void Save() const;

    Switchboard& switchboard_;
    std::filesystem::path file_;
    std::map<int, Entry> entries_;
    std::optional<Notification> opener_;
};

}  // namespace services
