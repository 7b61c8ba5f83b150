/*
 * Turns the command line into AppOptions, fills in what the windowed game adds (a random seed,
 * sound, the machine's language, the window's size) and steps the App from the window's loop.
 * Exceptions thrown on the way reach main, which prints them and returns a failure code. The App
 * keeps references to the resources and the calendar, so both are created before it and destroyed
 * after it.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <CLI/CLI.hpp>

#include "app/App.h"
#include "app/Version.h"
#include "engine/platform/Display.h"

namespace game {
namespace {

// Pictures kept between runs only save time, so they go with the user's other caches, in a folder for each version;
// those of other versions are let go. None without a home.
std::filesystem::path PictureFolder() {
    namespace fs = std::filesystem;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    fs::path all;
    // A relative XDG_CACHE_HOME is passed over as if it were unset, and HOME decides.
    if (cache && fs::path(cache).is_absolute()) {
        all = fs::path(cache) / kProductName / "pictures";
    } else if (home && *home != '\0') {
        all = fs::path(home) / ".cache" / kProductName / "pictures";
    } else {
        return {};
    }
    const fs::path mine = all / AppVersion();
    std::error_code problem;
    // A folder that does not exist yet sets the error code at once, and the loop ends before its
    // first round.
    for (fs::directory_iterator folder(all, problem), end; !problem && folder != end; folder.increment(problem)) {
        // Kept apart from the loop's own error, so that one folder that can't be deleted does not
        // stop the rest.
        std::error_code ignored;
        if (folder->path() != mine) fs::remove_all(folder->path(), ignored);
    }
    return mine;
}

void PlayInWindow(AppOptions options, bool fullscreen) {
    if (options.profile.empty()) options.profile = Profile::DefaultFolder(kProductName);
    options.seed = std::random_device()();
    options.sound = true;
    options.locale = services::EmbeddedServices::MachineLocale();

    Resources resources = Resources::BesideProgram(kProductName);
    Display window(WindowOptions{.title = "Plinthfall",
                                 .fullscreen = fullscreen,
                                 .icon = resources.Find("Art/icon.svg").value_or(""),
                                 .pictures = PictureFolder()});
    options.screenSize = window.Size();

    const SystemCalendar calendar;
    App app(resources, calendar, std::move(options));
    app.Start();
    window.Run([&app] {
        app.Step();
        return true;
    });
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    game::AppOptions options;
    bool fullscreen = false;

    CLI::App command("Plinthfall: two armies, two statues, and gold to mine.", std::string(game::kProductName));
    command.set_version_flag("--version", fmt::format("Plinthfall {}", game::AppVersion()));
    command.add_option("--profile", options.profile, "Save in this folder instead of the user's data folder")
        ->type_name("DIR");
    command.add_option("--backend", options.backend, "Keep accounts, cloud saves and leaderboards in this file")
        ->type_name("FILE");
    command.add_flag("--offline", options.offline, "Play as if no service could be reached");
    command.add_flag("--fullscreen", fullscreen, "Fill the screen");
    // Returns from main here on a bad argument, and also after printing the help or the version.
    CLI11_PARSE(command, argc, argv);

    try {
        game::PlayInWindow(options, fullscreen);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", game::kProductName, error.what());
        return EXIT_FAILURE;
    }
}
