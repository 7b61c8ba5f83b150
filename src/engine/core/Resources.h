#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Config.h"

namespace engine {

// The game's files, named by their path below a resource folder: "Art/icons/gold.svg".
class Resources {
public:
    // A file is taken from the first folder that has it.
    explicit Resources(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

    // The folders beside the running program, in a build tree or an installed copy of `product`.
    static Resources BesideProgram(std::string_view product);

    // The same folders, with `folder` searched first.
    Resources Behind(const std::filesystem::path& folder) const;

    const std::vector<std::filesystem::path>& Folders() const { return folders_; }
    std::optional<std::filesystem::path> Find(std::string_view name) const;

    // Both throw a ResourceError when the file is absent or broken. Parsed files are kept.
    std::string Read(std::string_view name) const;
    Config Load(std::string_view name);

    // The sorted names below `folder` that end in `extension`, with neither of the two: "icons/gold".
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    // Logs, once, that the game asked for a text, sprite, clip or sound that does not exist. Play goes on without it.
    void ReportMissing(std::string_view kind, std::string_view name);
    const std::set<std::string>& Missing() const { return missing_; }

private:
    std::vector<std::filesystem::path> folders_;
    std::map<std::string, Config, std::less<>> parsed_;
    std::set<std::string> missing_;
};

}  // namespace engine
