/*
 * Brings game events and app events into one form, which Record appends to a file as a line of
 * JSON and then adds to the switchboard's journal.
 */
#include "services/embedded/EmbeddedAnalytics.h"

#include <fstream>

#include "engine/scene/World.h"
#include "services/embedded/JsonFile.h"

namespace services {
namespace {

struct ToJson {
    // An absent value is written as null, so the parameter's name still shows up in the data.
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& value) const { return value; }
};

}  // namespace

void EmbeddedAnalytics::Initialise(Reply<> reply) {
    switchboard_.Serve({"analytics", "Initialise"}, Switchboard::Needs::Nothing, std::move(reply), [] {});
}

void EmbeddedAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    JournalEntry event{"analytics", name};
    for (const Parameter& parameter : parameters) event.data[parameter.name] = std::visit(ToJson{}, parameter.value);
    Record(std::move(event));
}

void EmbeddedAnalytics::LogAppEvent(const std::string& name, double value) {
    Record({"app_events", name, {{"value", value}}});
}

void EmbeddedAnalytics::Record(JournalEntry event) {
    // A report that cannot be written is not worth troubling the player with.
    std::error_code absent;
    // For a missing file file_size returns the largest possible number, which would pass as full;
    // the error code rules that out. The size is checked before writing, so the last line may
    // carry a file past kFullBytes.
    if (std::filesystem::file_size(file_, absent) >= kFullBytes && !absent) {
        std::filesystem::rename(file_, file_.string() + ".old", absent);
    }
    const Json line = {{"time", engine::FormatDateTime(engine::Now())},
                       {"service", event.service},
                       {"name", event.name},
                       {"data", event.data}};
    std::ofstream(file_, std::ios::app) << ToLine(line) << '\n';
    // The event is moved from only here, after the line has been built from it.
    switchboard_.journal.Add(std::move(event));
}

}  // namespace services
