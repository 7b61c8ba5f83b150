/*
 * Keeps notifications in a map by id and mirrors it to a JSON file, from which the next run picks
 * them up. The constructor loads the file and delivers what fell due in the meantime, and the
 * latest of those becomes the opener. From then on DeliverDue runs as each frame begins, and
 * received is raised for what it returns. Each change to the map is followed by a Save of the
 * whole schedule.
 */
#include "services/embedded/EmbeddedNotifications.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "services/embedded/JsonFile.h"

namespace services {
namespace {

constexpr const char* kService = "notifications";

// Serves both the journal and the file. ReadNotification looks these keys up by name, so the two
// must change together.
Json Describe(const Notification& notification) {
    return {{"id", notification.id},
            {"channel", notification.channel},
            {"title", notification.title},
            {"text", notification.text},
            {"smallIcon", notification.smallIcon},
            {"largeIcon", notification.largeIcon},
            {"fireTime", engine::FormatDateTime(notification.fireTime)},
            {"repeatSeconds", notification.repeatInterval.count()},
            {"intentData", notification.intentData}};
}

Notification ReadNotification(const engine::Config& fields) {
    Notification notification;
    fields.Read("id", notification.id);
    fields.Read("channel", notification.channel);
    fields.Read("title", notification.title);
    fields.Read("text", notification.text);
    fields.Read("smallIcon", notification.smallIcon);
    fields.Read("largeIcon", notification.largeIcon);
    fields.Read("intentData", notification.intentData);
    notification.repeatInterval = std::chrono::seconds(fields.Get<int>("repeatSeconds"));
    const auto fireTime = engine::ParseDateTime(fields.Get<std::string>("fireTime"));
    // The dereference below relies on Fail not returning.
    if (!fireTime) fields["fireTime"].Fail("expected a date and time");
    notification.fireTime = *fireTime;
    return notification;
}

}  // namespace

EmbeddedNotifications::EmbeddedNotifications(Switchboard& switchboard, std::filesystem::path file)
    : switchboard_(switchboard), file_(std::move(file)) {
    Load();
    // This runs before the subscription, so missed notifications never reach received. The list is
    // sorted by fire time, which makes its last element the latest.
    if (const std::vector<Notification> missed = DeliverDue(); !missed.empty()) opener_ = missed.back();
    engine::World::Current().frameBegan.Subscribe(*this, [this] {
        for (const Notification& notification : DeliverDue()) received.Raise(notification);
    });
}

void EmbeddedNotifications::RegisterChannel(const NotificationChannel& channel) {
    switchboard_.journal.Add({kService,
                              "RegisterChannel",
                              {{"id", channel.id},
                               {"name", channel.name},
                               {"description", channel.description},
                               {"importance", channel.importance}}});
}

void EmbeddedNotifications::Schedule(const Notification& notification) {
    // If the request is not admitted, an earlier notification of the same id stays as it was.
    if (switchboard_.Admit({kService, "Schedule", Describe(notification)}) != Faults::Fate::Succeeds) return;
    entries_[notification.id] = {notification};
    Save();
}

void EmbeddedNotifications::Cancel(int id) {
    switchboard_.journal.Add({kService, "Cancel", {{"id", id}}});
    // An unknown id changes nothing, so the file is not written.
    if (entries_.erase(id) > 0) Save();
}

void EmbeddedNotifications::CancelAll() {
    switchboard_.journal.Add({kService, "CancelAll"});
    entries_.clear();
    Save();
}

NotificationStatus EmbeddedNotifications::StatusOf(int id) const {
    const auto entry = entries_.find(id);
    if (entry == entries_.end()) return NotificationStatus::Unknown;
    return entry->second.delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

std::vector<Notification> EmbeddedNotifications::DeliverDue() {
    const engine::DateTime now = engine::Now();
    std::vector<Notification> due;
    for (auto& [id, entry] : entries_) {
        Notification& notification = entry.notification;
        if (entry.delivered || notification.fireTime > now) continue;
        const auto interval = notification.repeatInterval;
        // An interval of 0 or less means once. This has to be settled first, as the division below
        // runs only for a positive interval.
        entry.delivered = interval.count() <= 0;
        // Skips the repeats that were missed, so that one delivery stands for them all. With a
        // fire time of 10:00, an hourly interval and 13:30 now, 3 whole intervals are added: 13:00
        // is delivered, and the entry moves on to 14:00.
        if (!entry.delivered) notification.fireTime += (now - notification.fireTime) / interval * interval;
        due.push_back(notification);
        if (!entry.delivered) notification.fireTime += interval;
    }
    // The map yields its entries by id; this puts them in order of time, and equal times stay in
    // order of id.
    std::ranges::stable_sort(due, {}, &Notification::fireTime);
    for (const Notification& notification : due)
        switchboard_.journal.Add({kService, "Deliver", Describe(notification)});
    // This method runs every frame, so the file is written only when something was delivered.
    if (!due.empty()) Save();
    return due;
}

void EmbeddedNotifications::Load() {
    // A broken file costs a warning, not the start of the game. Entries read before the failure
    // are kept, and those after it are not loaded.
    try {
        for (const auto& [key, fields] : ReadJsonFile(file_).Members()) {
            const Notification notification = ReadNotification(fields);
            // The key is the id within the fields, not the member's name.
            entries_[notification.id] = {notification, fields.Get<bool>("delivered")};
        }
    } catch (const std::runtime_error& error) {
        engine::Log::Warning("[SERVICES] The notification schedule is unreadable: {}", error.what());
    }
}

void EmbeddedNotifications::Save() const {
    Json content = Json::object();
    for (const auto& [id, entry] : entries_) {
        Json& fields = content[std::to_string(id)] = Describe(entry.notification);
        // Added here and not in Describe, so it is in the file but not in the journal.
        fields["delivered"] = entry.delivered;
    }
    WriteJsonFile(file_, content);
}

}  // namespace services
