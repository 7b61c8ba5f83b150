/*
 * Reads and writes whole JSON files for the embedded services, with an object at the top level
 * when reading.
 */
#include "services/embedded/JsonFile.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace services {

using engine::Config;
using engine::Json;

Config ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // A file that cannot be opened counts as empty, so a first run needs no set-up.
    if (!stream) return {Json::object(), file.string()};
    std::ostringstream text;
    text << stream.rdbuf();
    Config content = Config::Parse(text.view(), file.string());
    if (!content.Value().is_object()) content.Fail("expected an object");
    return content;
}

void WriteJsonFile(const std::filesystem::path& file, const Json& content) {
    // The draft lies in the same folder, so the rename does not have to cross file systems.
    const std::filesystem::path draft = file.string() + ".new";
    std::ofstream stream(draft);
    stream << ToLine(content) << '\n';
    // Closing flushes the last bytes, so a full disk may show only here; the stream is tested
    // afterwards.
    stream.close();
    std::error_code error;
    if (stream) std::filesystem::rename(draft, file, error);
    if (!stream || error) engine::Log::Error("[SERVICES] {} cannot be written", file.string());
}

std::string ToLine(const Json& value) {
    // By default dump throws on bytes that are not UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace services
