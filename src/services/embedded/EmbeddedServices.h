#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/World.h"
#include "services/embedded/Switchboard.h"

namespace services {

// Every outside service, served from this machine: no account, key or network is needed. It must outlive the worlds
// that it is provided to, each of which is a new run of the app as far as the services can tell.
class EmbeddedServices : private engine::Owner {
public:
    struct Options {
        std::filesystem::path profileFolder;
        std::filesystem::path backendFile{};  // by default in the profile folder
        bool offline = false;
        std::string appVersion{};
        std::string locale = "en";  // see MachineLocale
    };

    // The user's locale as the environment gives it, such as "pt_BR.UTF-8".
    static std::string MachineLocale();

    explicit EmbeddedServices(Options options);

    void ProvideTo(engine::World& world);

    Journal::Entries TakeJournal() { return switchboard_.journal.Take(); }
    Faults& GetFaults() { return switchboard_.faults; }
    void SetReachable(bool reachable) { switchboard_.reachable = reachable; }

    // Writes a value into the profile's file of remote values, for the next fetch.
    void SetRemoteValue(const std::string& key, const Json& value);

private:
    std::filesystem::path InProfile(const char* name) const { return options_.profileFolder / name; }

    Options options_;
    Switchboard switchboard_;
};

}  // namespace services
