#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

// Two maps that carry loose saved keys to the cloud and back: one of integers, one of texts. Each is sent whole.
class SyncedProgress {
public:
    void SaveProgress(const std::string& key);
    void SaveTimeProcess(const std::string& timeKey);

    // Enters those of the keys that have been saved. They travel with the next change.
    void CheckAndSaveProgress(const std::vector<std::string>& keys);

    // Reads both maps from the settings store.
    void ReloadProcessData();

    // Write each entry of a map to the saved key of its name.
    void LoadProcess() const;
    void LoadTimeProcess() const;

private:
    std::map<std::string, int> syncData;
    std::map<std::string, std::string> timeSyncData;
};

}  // namespace game
