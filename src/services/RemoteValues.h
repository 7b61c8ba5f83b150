#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "services/Result.h"

namespace services {

// Texts by key that can change without an update of the game.
class RemoteValues {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteValues() = default;

    virtual void SetDefaults(Values defaults) = 0;

    // Fetched values are held back until they are activated.
    virtual void Fetch(std::chrono::seconds cacheExpiry, Reply<> reply) = 0;
    virtual void Activate() = 0;

    // The active value, else the default.
    virtual std::optional<std::string> Find(const std::string& key) const = 0;
};

}  // namespace services
