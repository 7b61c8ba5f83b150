#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/Profile.h"
#include "foundation/Prelude.h"
#include "services/embedded/EmbeddedServices.h"

namespace game {

struct AppOptions {
    std::filesystem::path profile;
    std::filesystem::path backend;  // empty for a file inside the profile
    bool offline = false;
    bool sound = false;
    std::string locale = "en";
    std::uint32_t seed = 1;
    Vec2 screenSize{1280, 720};
};

// The whole game on one profile, whoever hosts it: the window or a script. It puts the engine, the services and the
// game together in a world, and does so again when the game or the host asks for a fresh start.
class App {
public:
    // Takes hold of the profile, or throws a StorageError. The game does not start yet.
    App(Resources& resources, const Calendar& calendar, AppOptions options);
    ~App();

    // Ends the running game, if there is one, and opens on the loading scene.
    void Start();
    bool HasStarted() const { return world_ != nullptr; }

    void Step();

    Settings& GetSettings() { return profile_.GetSettings(); }
    services::EmbeddedServices& GetServices() { return services_; }

private:
    Resources& resources_;
    const Calendar& calendar_;
    AppOptions options_;
    Profile profile_;
    services::EmbeddedServices services_;
    std::unique_ptr<World> world_;
};

}  // namespace game
