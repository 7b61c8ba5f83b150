#pragma once

#include <cstdint>
#include <filesystem>

#include "services/Analytics.h"
#include "services/embedded/Switchboard.h"

namespace services {

// Writes events as JSON lines. A full file takes the place of the one before it, so there are never more than two.
class EmbeddedAnalytics final : public Analytics, public AppEvents {
public:
    static constexpr std::uintmax_t kFullBytes = std::uintmax_t{256} * 1024;

    EmbeddedAnalytics(Switchboard& switchboard, std::filesystem::path file)
        : switchboard_(switchboard), file_(std::move(file)) {}

    void Initialise(Reply<> reply) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void ActivateApp() override { Record({"app_events", "ActivateApp"}); }
    void LogAppEvent(const std::string& name, double value) override;

private:
    void Record(JournalEntry event);

    Switchboard& switchboard_;
    std::filesystem::path file_;
};

}  // namespace services
