#pragma once

#include <filesystem>

#include "services/RemoteValues.h"
#include "services/embedded/Switchboard.h"

namespace services {

// Remote values from an optional JSON object in a file. A number or a boolean reads as its text.
class EmbeddedRemoteValues final : public RemoteValues {
public:
    EmbeddedRemoteValues(Switchboard& switchboard, std::filesystem::path file)
        : switchboard_(switchboard), file_(std::move(file)) {}

    void SetDefaults(Values defaults) override;
    void Fetch(std::chrono::seconds cacheExpiry, Reply<> reply) override;
    void Activate() override { active_ = fetched_; }
    std::optional<std::string> Find(const std::string& key) const override;

private:
    Switchboard& switchboard_;
    std::filesystem::path file_;
    Values defaults_;
    Values fetched_;
    Values active_;
};

}  // namespace services
