#include "online/account/SyncedProgress.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/saving/Saved.h"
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

void SaveAndSend(const SavedJson& saved, const Json& map) {
    saved.Save(map);
    saved.Upload(false);
}

}  // namespace

void SyncedProgress::SaveProgress(const std::string& key) {
    ReadIfUnread();
    syncData[key] = The<Settings>().GetInt(key);
    SaveAndSend(kCounters, syncData);
}

void SyncedProgress::SaveTimeProcess(const std::string& timeKey) {
    ReadIfUnread();
    timeSyncData[timeKey] = The<Settings>().GetString(timeKey);
    SaveAndSend(kTimes, timeSyncData);
}

void SyncedProgress::CheckAndSaveProgress(const std::vector<std::string>& keys) {
    ReadIfUnread();
    // Several of these flags count by being there at all, so one that was never saved must not come back as 0.
    for (const std::string& key : keys) {
        if (!key.empty() && The<Settings>().HasKey(key)) syncData[key] = The<Settings>().GetInt(key);
    }
}

void SyncedProgress::ReloadProcessData() {
    syncData = LoadMap<int>(kCounters);
    timeSyncData = LoadMap<std::string>(kTimes);
    hasRead_ = true;
}

void SyncedProgress::ReadIfUnread() {
    if (!hasRead_) ReloadProcessData();
}

void SyncedProgress::LoadProcess() const {
    for (const auto& [key, value] : syncData) The<Settings>().SetInt(key, value);
}

void SyncedProgress::LoadTimeProcess() const {
    for (const auto& [key, value] : timeSyncData) The<Settings>().SetString(key, value);
}

}  // namespace game
