#pragma once

#include <filesystem>

namespace engine {

// Holds a folder, which is made if it is absent, until this object or the process ends.
class FolderLock {
public:
    // Throws a StorageError when the folder cannot be written or is held already.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace engine
