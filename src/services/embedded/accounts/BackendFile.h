#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/Database.h"

namespace services {

// The database of local accounts, their cloud copies and their statistics. Several games may share it at once.
class BackendFile {
public:
    explicit BackendFile(std::filesystem::path file) : file_(std::move(file)) {}

    // Opened, or made, at first use: most runs never log in. Throws a StorageError.
    engine::Database& Open();

private:
    std::filesystem::path file_;
    std::optional<engine::Database> database_;
};

}  // namespace services
