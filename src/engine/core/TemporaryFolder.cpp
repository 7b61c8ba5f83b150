/*
 * Makes a uniquely named folder under the system's temporary directory, writes files into it and
 * deletes the whole tree on destruction.
 */
#include "engine/core/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

namespace engine {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the X's in place, so this string is the real path only after the call.
    std::string pattern = fs::temp_directory_path() / "play-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

fs::path TemporaryFolder::Write(std::string_view name, std::string_view content) const {
    fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace engine
