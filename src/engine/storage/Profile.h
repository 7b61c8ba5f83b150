#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Owner.h"
#include "engine/storage/Database.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Settings.h"

namespace engine {

class World;

// One player's folder, held against other processes, and the settings that are saved in it. It must outlive the worlds
// that it is provided to.
class Profile : private Owner {
public:
    // The folder for `product` in the user's XDG data folder.
    static std::filesystem::path DefaultFolder(std::string_view product);

    // Throws a StorageError when the folder cannot be written or another game holds it. A damaged save file is set
    // aside, and the copy from the last good start is used.
    explicit Profile(std::filesystem::path folder);
    ~Profile() override;

    // Makes these The<Settings>() of `world`, saved whenever one of its frames ends.
    void ProvideTo(World& world);

    // Writes all unsaved changes or none. After a failure, such as a full disk, they are kept for a later try.
    bool Save();

    const std::filesystem::path& Folder() const { return folder_; }
    Settings& GetSettings() { return settings_; }

private:
    bool TryOpen();
    void Recover();
    void SetDamagedFileAside();
    void KeepGoodCopy();
    void OnFrameEnded();
    void Write(const std::string& key);

    std::filesystem::path folder_;
    FolderLock lock_;
    std::optional<Database> database_;
    Settings settings_;
    bool failing_ = false;
    int framesUntilRetry_ = 0;
};

}  // namespace engine
