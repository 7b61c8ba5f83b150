/*
 * Keeps other processes out of a folder with a flock on a file named lock inside it. That file may
 * stay behind, as the lock goes with the open descriptor.
 */
#include "engine/storage/FolderLock.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/storage/Database.h"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    constexpr mode_t kOwnerOnly = 0600;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // Without O_CLOEXEC a program started from this process would inherit the descriptor and
        // could hold the folder after the game ends.
        descriptor_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
        if (descriptor_ < 0) error.assign(errno, std::generic_category());
    }
    if (error) throw StorageError(fmt::format("The folder {} cannot be written: {}", folder.string(), error.message()));

    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw StorageError(fmt::format("The folder {} is in use by another running game", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace engine
