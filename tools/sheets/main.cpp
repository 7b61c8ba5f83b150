// Draws contact sheets of the rigs and the effects, without starting the game.

#include <CLI/CLI.hpp>

#include "battle_ui/effects/Register.h"
#include "engine/platform/Display.h"
#include "engine/render/Stage.h"
#include "foundation/addons/Register.h"
#include "sheets/Sheets.h"

// Sets up the resources, a world and the catalogue, then has the rigs and the effects drawn to
// `folder` and prints how many files came of it. The try block spans the whole body, so an
// exception from any of these steps is printed to stderr and gives exit code 1.
int main(int argc, char** argv) try {
    using namespace game;

    std::string folder;
    std::string prefix;
    std::vector<std::filesystem::path> extraResources;
    CLI::App options("Draws every skin and clip of the rigs, and every effect, to PNG files.");
    options.add_option("folder", folder, "Receives the pictures")->required();
    options.add_option("prefix", prefix, "Only the rigs and effects whose names start so, such as army/family0");
    options.add_option("--resources", extraResources, "A folder of freshly drawn art, searched first");
    CLI11_PARSE(options, argc, argv);

    Resources resources = Resources::BesideProgram("plinthfall");
    for (const auto& extra : extraResources) resources = resources.Behind(extra);
    const SystemCalendar calendar;
    World world(resources, calendar, 1);
    RegisterStageComponents();
    RegisterAddons(The<Catalogue>());
    RegisterEffects(The<Catalogue>());

    Display display(Vec2{1920, 1080});
    // The language leaves open which operand of + runs first, so neither drawing may rely on the
    // other having run.
    const int files = DrawRigSheets(display, folder, prefix) + DrawEffectSheets(display, folder, prefix);
    fmt::print("{} sheets in {}\n", files, folder);
    // Even when sheets were written and counted, a missing resource turns the exit code to 1.
    return resources.Missing().empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
