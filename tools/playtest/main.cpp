/*
 * Runs a playtest script and prints each answer that is not null as one line of JSON. The command
 * line fills the options first, then a single playthrough is built from them and takes the
 * script's lines in order. The exit code carries the result, and an exception ends the run as a
 * failure.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "playtest/Flags.h"
#include "playtest/Interpreter.h"

namespace game {
namespace {

// True when every command worked and the game found everything that it asked for.
bool Play(const PlayOptions& options, std::istream& script, bool stopAtFailure) {
    Playthrough play(options);
    Interpreter interpreter(play);
    bool passed = true;
    int number = 0;
    // The flag is tested before the read, so after a stopping failure no further line is taken
    // from the script.
    for (std::string line; (passed || !stopAtFailure) && std::getline(script, line);) {
        ++number;
        const Json answer = interpreter.Run(line);
        if (answer.is_null()) continue;
        // Invalid UTF-8 is replaced, since a strict dump would throw and end the run; endl flushes
        // each answer at once.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        if (answer["ok"] == true) continue;
        Log::Error("[PLAYTEST] Line {} failed: {}", number, line);
        passed = false;
    }
    return passed && play.GetResources().Missing().empty();
}

void AddDateFlag(CLI::App& command, PlayOptions& options) {
    const auto read = [&options](const std::string& text) {
        const auto date = ParseDateTime(text);
        if (!date) throw CLI::ValidationError("--date", "expected a time such as 2026-01-05T10:00:00");
        options.date = *date;
    };
    command.add_option_function<std::string>("--date", read, "When the run begins")->type_name("DATETIME");
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    game::PlayOptions options;
    std::string scriptName;
    bool stopAtFailure = false;

    CLI::App command("Plays the game from a script, without a window. The commands are in docs/playtest.md.");
    command.add_option("--profile", options.app.profile, "Instead of a new temporary one")->type_name("DIR");
    command.add_option("--backend", options.app.backend, "The backend's database")->type_name("FILE");
    command.add_flag("--offline", options.app.offline, "No service can be reached");
    command.add_flag("--stop-at-failure", stopAtFailure, "End at the first command that fails");
    game::AddSeedFlag(command, options);
    game::AddDateFlag(command, options);
    game::AddSizeFlag(command, options);
    command.add_option("SCRIPT", scriptName, "Instead of standard input")->check(CLI::ExistingFile);
    // Returns from main on a bad flag or on --help, before any playthrough exists.
    CLI11_PARSE(command, argc, argv);

    try {
        std::ifstream file(scriptName);
        return game::Play(options, scriptName.empty() ? std::cin : file, stopAtFailure) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
