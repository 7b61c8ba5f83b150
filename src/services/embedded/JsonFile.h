#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Config.h"

namespace services {

// The JSON object in a file; an empty one when there is no file. Anything else is a std::runtime_error.
engine::Config ReadJsonFile(const std::filesystem::path& file);

// Replaces the file in one step. A failure is logged and leaves the old content.
void WriteJsonFile(const std::filesystem::path& file, const engine::Json& content);

// One line of JSON, with any bytes that are not UTF-8 replaced.
std::string ToLine(const engine::Json& value);

}  // namespace services
