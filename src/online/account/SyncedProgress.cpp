#include "online/account/SyncedProgress.h"

#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/saving/Saved.h"
#include "foundation/saving/SavedNumbers.h"
#include "online/backend/Sync.h"

namespace game {
namespace {

constexpr SavedJson kCounters{Sync::DATA, Const::SYNC_PROGRESS_JSON};
constexpr SavedJson kTimes{Sync::TIMEDATA, Const::TIME_PROGRESS_JSON};

template <class T>
std::map<std::string, T> LoadMap(const SavedJson& saved) {
    std::map<std::string, T> map;
    saved.Read([&](const Config& record) {
        for (const auto& [key, value] : record.Members()) map.emplace(key, value.template As<T>());
    });
    return map;
}

// What is saved under `key` now, as the map of that type holds it.
template <class T>
T SavedValue(const std::string& key) {
    if constexpr (std::is_same_v<T, int>) {
        if (const SavedInt* bounds = SavedNumbers::Find(key)) return bounds->Read();
        return The<Settings>().GetInt(key);
    } else {
        return The<Settings>().GetString(key);
    }
}

// Every entry takes what is saved under its key now. Some keys change without a sync of their own, as a new day
// resets a count or a new week clears the calendar, and the map must not carry their older values to the cloud.
template <class T>
const std::map<std::string, T>& Refreshed(std::map<std::string, T>& map) {
    for (auto& [key, value] : map) {
        if (The<Settings>().HasKey(key)) value = SavedValue<T>(key);
    }
    return map;
}

void SaveAndSend(const SavedJson& saved, const Json& map) {
    saved.Save(map);
    saved.Upload(false);
}

}  // namespace

void SyncedProgress::SaveProgress(const std::string& key) {
    ReadIfUnread();
    syncData[key] = SavedValue<int>(key);
    SaveAndSend(kCounters, Refreshed(syncData));
}

void SyncedProgress::SaveTimeProcess(const std::string& timeKey) {
    ReadIfUnread();
    timeSyncData[timeKey] = SavedValue<std::string>(timeKey);
    SaveAndSend(kTimes, Refreshed(timeSyncData));
}

void SyncedProgress::CheckAndSaveProgress(const std::vector<std::string>& keys) {
    ReadIfUnread();
    // Several of these flags count by being there at all, so one that was never saved must not come back as 0.
    for (const std::string& key : keys) {
        if (!key.empty() && The<Settings>().HasKey(key)) syncData[key] = SavedValue<int>(key);
    }
}

void SyncedProgress::SaveOnDevice() {
    ReadIfUnread();
    if (!syncData.empty()) kCounters.Save(Refreshed(syncData));
    if (!timeSyncData.empty()) kTimes.Save(Refreshed(timeSyncData));
}

void SyncedProgress::ReloadProcessData() {
    syncData = LoadMap<int>(kCounters);
    timeSyncData = LoadMap<std::string>(kTimes);
    hasRead_ = true;
}

void SyncedProgress::ReadIfUnread() {
    if (!hasRead_) ReloadProcessData();
}

// A count that the device reads within bounds is held to them as it comes.
void SyncedProgress::LoadProcess() const {
    for (const auto& [key, value] : syncData) {
        const SavedInt* bounds = SavedNumbers::Find(key);
        The<Settings>().SetInt(key, bounds ? bounds->Within(value, "came from the cloud as") : value);
    }
}

void SyncedProgress::LoadTimeProcess() const {
    for (const auto& [key, value] : timeSyncData) The<Settings>().SetString(key, value);
}

}  // namespace game
