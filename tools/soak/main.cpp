// Plays many battles in one process and compares the memory in use after the first few with that at the end, so
// that what a battle leaves behind shows before a player's long session finds it.

#include <cstdlib>
#include <fstream>
#include <iostream>

#include <malloc.h>
#include <unistd.h>

#include "playtest/Flags.h"
#include "playtest/Interpreter.h"

namespace game {
namespace {

// Plays battles through one interpreter, measures memory after `first` of them and again at the
// end, and turns the two readings into percentages of growth. The exit code depends on both
// figures staying within the limit. A command that fails during a battle throws, and main then
// prints the message and ends the run.
constexpr int kStoryLevels = 20;
constexpr double kMegabyte = 1024.0 * 1024.0;

// Both figures are in megabytes of 1024 * 1024 bytes.
struct Memory {
    double resident = 0;   // what the system has given the process
    double allocated = 0;  // what the game holds of it
};

Memory Measure() {
    Memory memory;
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    // The first field of statm is the total size of the process, so it is read only to be
    // overwritten by the second, the resident pages. With pages of 4096 bytes, 25600 of them make
    // 100 MB.
    statm >> pages >> pages;
    memory.resident = static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
    memory.allocated = static_cast<double>(mallinfo2().uordblks) / kMegabyte;
    return memory;
}

// A story battle played by the bot to its end, and back to the camp.
void PlayBattle(Interpreter& interpreter, int number) {
    // Levels start at 1 and come round again: battle 0 plays level 1, battle 19 level 20, battle
    // 20 level 1.
    const int level = number % kStoryLevels + 1;
    for (const std::string& line : {fmt::format("level {}", level), std::string("autoplay"),
                                    std::string("open HomeLanscape"), std::string("wait 1"), std::string("journal")}) {
        const Json answer = interpreter.Run(line);
        if (answer["ok"] != true) throw PlayError(fmt::format("{}: {}", line, answer["error"].get<std::string>()));
    }
}

void Print(int battles, const Memory& memory) {
    std::cout << fmt::format("after {:>3} battles: {:7.1f} MB resident, {:7.1f} MB allocated", battles, memory.resident,
                             memory.allocated)
              << std::endl;
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    game::PlayOptions options;
    int first = 10;
    int last = 100;
    double allowedGrowth = 10;

    CLI::App command("Plays battles in one process and fails if memory grows between the first few and the last.");
    command.add_option("--first", first, "Battles before the first measurement")->check(CLI::PositiveNumber);
    command.add_option("--last", last, "Battles before the second")->check(CLI::PositiveNumber);
    command.add_option("--growth", allowedGrowth, "Percent that memory may grow between the two");
    game::AddSeedFlag(command, options);
    CLI11_PARSE(command, argc, argv);

    try {
        engine::Log::SetThreshold(engine::Log::Level::Error);
        game::Playthrough play(options);
        game::Interpreter interpreter(play);
        // Runs once, before the first battle, so that memory this setup keeps is already in the
        // early reading and does not count as growth.
        for (const char* line : {"set TUTORIAL_GAMEPLAY 1", "set TUTORIAL_RETREAT 1", "set TUTORIAL_BOOSTER 1",
                                 "set highest_level 20", "state"}) {
            interpreter.Run(line);
        }
        game::Memory early;
        for (int battle = 0; battle < std::max(first, last); ++battle) {
            game::PlayBattle(interpreter, battle);
            // `battle` starts at 0, so battle + 1 battles have ended here: with `first` at 10, the
            // reading is taken when `battle` is 9.
            if (battle + 1 == first) game::Print(first, early = game::Measure());
        }
        const game::Memory late = game::Measure();
        game::Print(last, late);

        // Growth is relative to the early reading: from 200 MB to 210 MB is +5%, and a fall gives
        // a negative figure.
        const double resident = 100 * (late.resident - early.resident) / early.resident;
        const double allocated = 100 * (late.allocated - early.allocated) / early.allocated;
        std::cout << fmt::format("growth: {:+.1f}% resident, {:+.1f}% allocated (at most {}% is allowed)", resident,
                                 allocated, allowedGrowth)
                  << std::endl;
        const bool kept = resident <= allowedGrowth && allocated <= allowedGrowth;
        // Missing resources fail the run even when memory stayed within the limit.
        return kept && play.GetResources().Missing().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
