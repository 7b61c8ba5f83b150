/*
 * Gathers frame times at every update and writes a line of performance figures into the overlay
 * twice a second. OnStart decides whether the overlay runs at all and keeps a single copy alive
 * across scenes. The refresh routine then turns the latest samples and the stage's frame
 * statistics into text through Report. Showing an average keeps the CPU figure from jumping with
 * each frame.
 */
#include "foundation/addons/StatsRecord.h"

#include <fstream>
#include <numeric>

#include "engine/render/Stage.h"
#include "foundation/AppConfig.h"

namespace game {
namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr std::size_t kAveragedFrames = 20;

// Takes the resident memory from the process status file that Linux and Android provide. Where the
// file can't be opened the loop never runs and the result is empty.
std::optional<long> UsedMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The number is read only once the label has matched, as && stops early. A line of "VmRSS:
        // 204800 kB" gives 204800 / 1024 = 200.
        if (long kilobytes = 0; word == "VmRSS:" && status >> kilobytes) return kilobytes / 1024;
    }
    return {};
}

}  // namespace

void StatsRecord::OnStart() {
    if (!AppConfig::Instance().isDebug) return;

    // The scene that carries it may be loaded again.
    if (World::Current().Find<StatsRecord>() != this) return Destroy();
    GetNode().KeepAcrossScenes();
    SetVisible("main", true);
    StartRoutine(RefreshForever());
}

void StatsRecord::OnUpdate() {
    mainThreadMilliseconds_.push_back(The<Stage>().stats.milliseconds);
    // Dropping the oldest sample holds the window at 20 frames.
    if (mainThreadMilliseconds_.size() > kAveragedFrames) mainThreadMilliseconds_.pop_front();
}

Routine StatsRecord::RefreshForever() {
    while (true) {
        co_await Seconds(kRefreshSeconds);
        SetPlainText("statsText", Report());
    }
}

// The frame rate is rounded to a tenth: at a game step of 1/60 second, one step per frame reads 60
// and two steps read 30.
std::string StatsRecord::Report() const {
    const FrameStats& stats = The<Stage>().stats;
    const auto& samples = mainThreadMilliseconds_;
    // The divisor is at least 1, so a report made before any sample shows 0 and not the result of
    // 0 / 0.
    const double average = std::reduce(samples.begin(), samples.end()) / std::max<double>(samples.size(), 1);

    // A frame that is drawn late takes several steps, and all of their game time.
    std::string text = fmt::format("FPS: {0}     ", std::round(10 / (DeltaTime() * stats.steps)) / 10);
    text += fmt::format("Batches: {0}    ", stats.drawCalls);
    text += fmt::format("Triangles: {0}     ", stats.triangles);
    text += fmt::format("CPU: Main {0:.1f} ms     ", average);
    // The memory part is left out where the system doesn't tell it.
    if (const auto megabytes = UsedMegabytes()) text += fmt::format("Used Memory: {0} MB        \n", *megabytes);
    return text;
}

}  // namespace game
