#pragma once

#include <string>
#include <vector>

#include "services/embedded/Journal.h"

namespace services {

// Switches that make calls go wrong. Calls are named as in the journal, and an empty name is every call of a service.
class Faults {
public:
    enum class Fate { Succeeds, Fails, Stalls };

    // Lets `spared` such calls through, and fails those that follow.
    void Fail(std::string service, std::string name = "", int spared = 0) {
        rules_.push_back({std::move(service), std::move(name), spared, Fate::Fails});
    }

    // Such calls are never answered.
    void Stall(std::string service, std::string name = "") {
        rules_.push_back({std::move(service), std::move(name), 0, Fate::Stalls});
    }

    void Clear() { rules_.clear(); }

    Fate Decide(const JournalEntry& call) {
        for (Rule& rule : rules_) {
            const bool matches = rule.service == call.service && (rule.name.empty() || rule.name == call.name);
            if (matches && rule.spared-- <= 0) return rule.fate;
        }
        return Fate::Succeeds;
    }

private:
    struct Rule {
        std::string service;
        std::string name;
        int spared;
        Fate fate;
    };

    std::vector<Rule> rules_;
};

}  // namespace services
