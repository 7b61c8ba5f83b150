#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

// Two maps that carry loose saved keys to the cloud and back: one of integers, one of texts. Each is sent whole, so
// both are read from the settings store at their first use, which may come before their owner has been created (the
// day's check as the game starts moves the calendar on): a change to a map read from nothing would be saved over the
// whole saved one.
class SyncedProgress {
public:
    void SaveProgress(const std::string& key);
    void SaveTimeProcess(const std::string& timeKey);

    // Enters those of the keys that have been saved. They travel with the next change.
    void CheckAndSaveProgress(const std::vector<std::string>& keys);

    // Saves both maps on the device as they stand, for the full upload to send.
    void SaveOnDevice();

    // Reads both maps from the settings store in place of what memory holds, as after a cloud copy has been written.
    void ReloadProcessData();

    // Write each entry of a map to the saved key of its name.
    void LoadProcess() const;
    void LoadTimeProcess() const;

private:
    void ReadIfUnread();

    std::map<std::string, int> syncData;
    std::map<std::string, std::string> timeSyncData;
    bool hasRead_ = false;
};

}  // namespace game
