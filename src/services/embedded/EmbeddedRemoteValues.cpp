/*
 * Keeps three sets of values: the defaults, the last fetched set and the active set. A fetch
 * replaces only the fetched set, which lookups do not see until Activate copies it over the active
 * one.
 */
#include "services/embedded/EmbeddedRemoteValues.h"

#include "services/embedded/JsonFile.h"

namespace services {

void EmbeddedRemoteValues::SetDefaults(Values defaults) {
    switchboard_.journal.Add({"remote", "SetDefaults", defaults});
    defaults_ = std::move(defaults);
}

void EmbeddedRemoteValues::Fetch(std::chrono::seconds cacheExpiry, Reply<> reply) {
    const JournalEntry call{"remote", "Fetch", {{"cacheExpiry", cacheExpiry.count()}}};
    switchboard_.Serve(call, Switchboard::Needs::Network, std::move(reply), [this] {
        // Read before the old set is cleared: a file that does not parse fails the call and leaves
        // the last fetched values whole.
        const engine::Config content = ReadJsonFile(file_);
        fetched_.clear();
        for (const auto& [key, value] : content.Value().items()) {
            if (value.is_string()) fetched_[key] = value.get<std::string>();
            // 3 is kept as "3" and true as "true"; nulls, arrays and nested objects are left out.
            if (value.is_number() || value.is_boolean()) fetched_[key] = ToLine(value);
        }
    });
}

std::optional<std::string> EmbeddedRemoteValues::Find(const std::string& key) const {
    for (const Values* values : {&active_, &defaults_}) {
        if (const auto entry = values->find(key); entry != values->end()) return entry->second;
    }
    return {};
}

}  // namespace services
