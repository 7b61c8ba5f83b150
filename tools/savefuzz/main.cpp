// Writes well-formed but extreme values into the save, a key or a few at a time, and plays a fixed walk through the
// game on each: a crash, a screen that cannot be closed, a wallet beyond its bounds or a payout beyond the tables is
// reported with the seed and case that replay it. Each case runs in a process of its own, so that a sanitizer's
// report ends that case alone.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include "playtest/Flags.h"
#include "savefuzz/Mutations.h"
#include "savefuzz/SavedKeys.h"
#include "savefuzz/Walk.h"

namespace game {
namespace {

constexpr int kSoundSave = -1;  // the case that edits nothing, which proves the walk itself
constexpr unsigned kCaseSeconds = 600;
constexpr int kFaultExit = 1;

// The returning player whom every case starts from, before the samples and the edits.
constexpr const char* kReturningPlayer[] = {
    "set TUTORIAL_GAMEPLAY 1",
    "set TUTORIAL_RETREAT 1",
    "set TUTORIAL_BOOSTER 1",
    "set FIRST_TIME_VISITING_HOME 1",
    "set IS_FIRST_TIME \"TRUE\"",
    "set highest_level 12",
    "set BOUGHT_PACK_1 1",
    "set BOUGHT_PACK_2 1",
    "set FIRE_PACK 1",
    "set STONE_PACK 1",
    "set LEAF_PACK 1",
    "set DIAMOND_PACK 1",
    "set key_gold 1000",
    "set key_gem 500",
    "remote challenge_request_rate 0",
};

struct Options {
    std::uint64_t seed = 1;
    std::optional<int> cases;
    double seconds = 0;
    std::vector<std::string> keys;
    std::optional<int> only;
    std::vector<int> picked;  // the sweep's cases to play, in place of the whole sweep
    int jobs = 1;
    std::string samples = SAVE_FUZZ_SAMPLES;
};

// A sample for every saved key, from the samples file; a key that it lacks is an error of the file.
std::vector<Sample> LoadSamples(const std::string& path) {
    std::ifstream file(path);
    const Json saved = Json::parse(file, nullptr, false);
    if (!saved.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", path));
    std::vector<Sample> samples;
    for (const char* key : kSavedKeys) {
        if (!saved.contains(key)) throw std::runtime_error(fmt::format("{} has no sample of {}", path, key));
        const Json& value = saved[key];
        if (value.is_number_integer()) samples.push_back({key, value.get<int>()});
        if (value.is_number_float()) samples.push_back({key, value.get<float>()});
        if (value.is_string()) samples.push_back({key, value.get<std::string>()});
    }
    return samples;
}

void Write(Settings& settings, const std::string& key, const Settings::Value& value) {
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, int>) settings.SetInt(key, held);
            if constexpr (std::is_same_v<T, float>) settings.SetFloat(key, held);
            if constexpr (std::is_same_v<T, std::string>) settings.SetString(key, held);
        },
        value);
}

// What a run plays: the samples that every case starts from, and the cases over them.
struct Plan {
    std::vector<Sample> samples;
    Cases cases;
};

std::vector<Edit> EditsOf(const Plan& plan, const Options& options, int index) {
    return index == kSoundSave ? std::vector<Edit>{} : plan.cases.Case(options.seed, index);
}

void DescribeCase(std::ostream& out, const Options& options, int index, const std::vector<Edit>& edits) {
    const std::string keys = options.keys.empty() ? "" : fmt::format(" --keys {}", fmt::join(options.keys, ","));
    out << fmt::format("case {} of seed {} (replay: save_fuzz --seed {}{} --case {})\n", index, options.seed,
                       options.seed, keys, index);
    if (edits.empty()) out << "  the sound save\n";
    for (const Edit& edit : edits) out << fmt::format("  {} = {}  [{}]\n", edit.key, Describe(edit.value), edit.how);
}

// Plays one case in this process: 0 when sound, kFaultExit with each fault printed.
int PlayCase(const Plan& plan, const Options& options, int index) {
    engine::Log::SetThreshold(engine::Log::Level::Error);
    PlayOptions play;
    play.app.seed = 1;
    Playthrough playthrough(play);
    Interpreter interpreter(playthrough);
    for (const char* line : kReturningPlayer) interpreter.Run(line);
    Settings& settings = playthrough.GetApp().GetSettings();
    for (const Sample& sample : plan.samples) Write(settings, sample.key, sample.value);
    for (const Edit& edit : EditsOf(plan, options, index)) Write(settings, edit.key, edit.value);
    const std::vector<std::string> faults = Walk(interpreter, index == kSoundSave, options.only.has_value()).Play();
    for (const std::string& fault : faults) std::cout << "FAULT " << fault << '\n';
    std::cout.flush();
    return faults.empty() ? EXIT_SUCCESS : kFaultExit;
}

// The lines of a child's output that say what went wrong: the walk's faults, or a sanitizer's report and its frames.
void PrintFindings(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    int frames = 0;
    while (std::getline(file, line)) {
        const bool report = line.find("runtime error") != std::string::npos ||
                            line.find("ERROR: AddressSanitizer") != std::string::npos ||
                            line.find("ERROR: LeakSanitizer") != std::string::npos ||
                            line.find("SUMMARY:") != std::string::npos || line.starts_with("terminate");
        if (report) frames = 8;
        if (line.starts_with("FAULT ") || report || (frames > 0 && line.find(" #") != std::string::npos)) {
            std::cout << "  " << line << '\n';
            frames -= line.find(" #") != std::string::npos ? 1 : 0;
        }
    }
}

struct Running {
    pid_t pid;
    int index;
    std::string output;
};

pid_t Spawn(const Plan& plan, const Options& options, int index, const std::string& output) {
    std::cout.flush();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    std::FILE* file = std::freopen(output.c_str(), "w", stdout);
    if (file == nullptr || dup2(fileno(stdout), STDERR_FILENO) < 0) std::_Exit(EXIT_FAILURE);
    alarm(kCaseSeconds);
    int status = EXIT_FAILURE;
    try {
        status = PlayCase(plan, options, index);
    } catch (const std::exception& error) {
        std::cout << "FAULT the walk threw: " << error.what() << '\n';
        status = kFaultExit;
    }
    std::cout.flush();
    std::exit(status);
}

// Reports the case if it failed; true when it was sound.
bool Report(const Options& options, const Plan& plan, const Running& run, int status) {
    const bool sound = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    if (!sound) {
        std::cout << "FAILED ";
        DescribeCase(std::cout, options, run.index, EditsOf(plan, options, run.index));
        if (WIFSIGNALED(status)) std::cout << fmt::format("  ended by signal {}\n", WTERMSIG(status));
        if (WIFEXITED(status) && WEXITSTATUS(status) != kFaultExit) {
            std::cout << fmt::format("  exited with {}\n", WEXITSTATUS(status));
        }
        PrintFindings(run.output);
        std::cout.flush();  // a long run's findings are read while it goes on
    }
    std::remove(run.output.c_str());
    return sound;
}

int Fuzz(const Plan& plan, const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    const auto timeIsUp = [&] {
        return options.seconds > 0 &&
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= options.seconds;
    };
    const std::string folder = std::filesystem::temp_directory_path() / fmt::format("save_fuzz.{}", getpid());
    std::filesystem::create_directories(folder);
    std::vector<Running> running;
    int next = kSoundSave;
    int played = 0;
    int failed = 0;
    bool soundSaveFailed = false;
    const int cases = options.picked.empty() ? options.cases.value_or(plan.cases.SweepSize())
                                             : static_cast<int>(options.picked.size());
    const auto caseAt = [&](int n) { return n == kSoundSave || options.picked.empty() ? n : options.picked.at(n); };
    std::cout << fmt::format("{} keys, a sweep of {} cases, then cases of a few keys at once, seed {}\n",
                             plan.cases.KeyCount(), plan.cases.SweepSize(), options.seed);
    const auto more = [&] { return options.seconds > 0 ? !timeIsUp() : next < cases; };
    while (more() || !running.empty()) {
        // The sound save plays alone and first: when it fails, the walk is at fault, and no case means anything.
        const int width = next == kSoundSave + 1 && played == 0 ? 1 : options.jobs;
        while (more() && std::ssize(running) < width && !(played == 0 && next > kSoundSave)) {
            const std::string output = fmt::format("{}/case{}.log", folder, caseAt(next));
            running.push_back({Spawn(plan, options, caseAt(next), output), caseAt(next), output});
            ++next;
        }
        int status = 0;
        const pid_t done = wait(&status);
        const auto run = std::ranges::find(running, done, &Running::pid);
        if (run == running.end()) continue;
        const bool sound = Report(options, plan, *run, status);
        if (run->index == kSoundSave && !sound) soundSaveFailed = true;
        failed += sound ? 0 : 1;
        ++played;
        running.erase(run);
        if (soundSaveFailed) break;
    }
    for (const Running& run : running) kill(run.pid, SIGKILL);
    std::filesystem::remove_all(folder);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << fmt::format("{} keys, {} walks (the sound save and {} cases of seed {}), {} failed, in {:.0f} s\n",
                             plan.cases.KeyCount(), played, played - 1, options.seed, failed, seconds);
    if (soundSaveFailed) std::cout << "the walk fails on the sound save: mend the walk before reading any case\n";
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    game::Options options;
    CLI::App command("Fuzzes the save with well-formed extreme values and walks through the game on each.");
    command.add_option("--seed", options.seed, "The seed of the cases")->type_name("N");
    command.add_option("--cases", options.cases, "How many cases, after the sound save (the sweep when not given)")
        ->check(CLI::NonNegativeNumber);
    command.add_option("--keys", options.keys, "Fuzz these keys alone, as K1,K2")->delimiter(',');
    command.add_option("--seconds", options.seconds, "Play cases until this time is up, instead of --cases");
    command.add_option("--case", options.only, "Replay this case alone, in this process, and print its walk");
    command.add_option("--pick", options.picked, "Play these cases of the sweep alone, as N1,N2, after the sound save")
        ->delimiter(',');
    command.add_option("--jobs", options.jobs, "Cases played at once")->check(CLI::PositiveNumber);
    command.add_option("--samples", options.samples, "The file of a sample value for each saved key");
    bool list = false;
    command.add_flag("--list", list, "Print the sweep's cases, a line each, and play none");
    CLI11_PARSE(command, argc, argv);

    try {
        std::vector<game::Sample> samples = game::LoadSamples(options.samples);
        for (const std::string& key : options.keys) {
            if (std::ranges::count(samples, key, &game::Sample::key) == 0) {
                throw std::runtime_error(fmt::format("{} is not a saved key", key));
            }
        }
        game::Cases cases(samples, options.keys);
        const game::Plan plan{std::move(samples), std::move(cases)};
        if (list) {
            for (int index = 0; index < plan.cases.SweepSize(); ++index) {
                for (const game::Edit& edit : plan.cases.Case(options.seed, index)) {
                    std::cout << fmt::format("{} {} [{}]\n", index, edit.key, edit.how);
                }
            }
            return EXIT_SUCCESS;
        }
        if (options.only) {
            game::DescribeCase(std::cout, options, *options.only, game::EditsOf(plan, options, *options.only));
            return game::PlayCase(plan, options, *options.only);
        }
        return game::Fuzz(plan, options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
