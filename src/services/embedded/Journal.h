#pragma once

#include <deque>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Config.h"

namespace services {

using engine::Json;

// One call of a service, with its arguments. It never holds a token.
struct JournalEntry {
    std::string service;
    std::string name;
    Json data = Json::object();
};

// What has passed through the services lately, oldest first.
class Journal {
public:
    using Entries = std::deque<JournalEntry>;

    void Add(JournalEntry entry) {
        if (entries_.size() == kCapacity) entries_.pop_front();
        entries_.push_back(std::move(entry));
    }

    // The entries since the last call.
    Entries Take() { return std::exchange(entries_, {}); }

private:
    static constexpr std::size_t kCapacity = 5000;

    Entries entries_;
};

}  // namespace services
