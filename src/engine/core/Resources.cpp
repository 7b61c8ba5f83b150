/*
 * Finds resource files by name in an ordered list of folders, where the first folder that has the
 * file wins. Load goes through Read and Find, and keeps the parsed result for later calls. List
 * merges the names from all the folders, and ReportMissing logs each gap once.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

Resources Resources::BesideProgram(std::string_view product) {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    if (fs::exists(programFolder / "Resources")) {
        return Resources({programFolder / "Resources", programFolder / "generated"});
    }
    // A program in /opt/game/bin looks in /opt/game/share, in the folder named after the product.
    return Resources({programFolder.parent_path() / "share" / product});
}

Resources Resources::Behind(const fs::path& folder) const {
    std::vector<fs::path> folders = folders_;
    // Placed first, so its files hide those of the same name in the other folders. This object's
    // own list stays as it was.
    folders.insert(folders.begin(), folder);
    return Resources(std::move(folders));
}

std::optional<fs::path> Resources::Find(std::string_view name) const {
    for (const fs::path& folder : folders_) {
        std::error_code ignored;
        // With the error code, a folder that cannot be examined is passed over instead of
        // throwing.
        if (fs::is_regular_file(folder / name, ignored)) return folder / name;
    }
    return {};
}

std::string Resources::Read(std::string_view name) const {
    const auto path = Find(name);
    if (!path) throw ResourceError(name, "there is no such file");
    std::ifstream file(*path, std::ios::binary);
    if (!file) throw ResourceError(name, "the file cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Config Resources::Load(std::string_view name) {
    if (const auto known = parsed_.find(name); known != parsed_.end()) return known->second;
    // Read and Parse run before anything is stored, so a failed load leaves no entry and the next
    // call tries again.
    return parsed_.emplace(name, Config::Parse(Read(name), std::string(name))).first->second;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    // The set drops names found in several folders and sorts the rest.
    std::set<std::string> names;
    for (const fs::path& root : folders_) {
        // The iterator would throw on a folder that does not exist.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != extension) continue;
            // For the folder "levels", levels/cave/one.json is listed as "cave/one". The extension
            // to match includes its dot.
            names.insert(entry.path().lexically_relative(root / folder).replace_extension().string());
        }
    }
    return {names.begin(), names.end()};
}

void Resources::ReportMissing(std::string_view kind, std::string_view name) {
    const auto [entry, isNew] = missing_.insert(fmt::format("{} \"{}\"", kind, name));
    if (isNew) Log::Error("[RESOURCES] Missing {}", *entry);
}

}  // namespace engine
