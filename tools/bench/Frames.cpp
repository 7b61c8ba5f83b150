#include "bench/Frames.h"

#include <ctime>

#include "engine/render/Device.h"

namespace game {
namespace {

constexpr int kSettlingFrames = 2;

// Reading a pixel back makes OpenGL finish what it has only queued.
void AwaitPicture(engine::Device& device) {
    benchmark::DoNotOptimize(device.ReadPixels(1, 1));
}

// A window that opens after another display in the same process is timed at a fraction of the work that it does
// when it is the first, so it is timed only then.
bool otherDisplaysDrew = false;

double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void Count(benchmark::State& state, const engine::Device& device) {
    state.counters["draw_calls"] = device.DrawCalls();
    state.counters["triangles"] = device.Triangles();
}

}  // namespace

void TimeFrames(benchmark::State& state, engine::Display& display, const engine::Action& step) {
    otherDisplaysDrew = true;
    display.DrawFrame();  // rasterises the sprites
    const double start = ProcessMilliseconds();
    for ([[maybe_unused]] auto pass : state) {
        step();
        display.DrawFrame();
        AwaitPicture(display.GetDevice());
    }
    state.counters["cpu_ms"] = {ProcessMilliseconds() - start, benchmark::Counter::kAvgIterations};
    Count(state, display.GetDevice());
}

void TimeWindowFrames(benchmark::State& state, engine::Vec2 size, const engine::Action& step) {
    if (otherDisplaysDrew)
        return state.SkipWithError("another display drew first: time the window in a process of its own");
    std::unique_ptr<engine::Display> window;
    try {
        window = std::make_unique<engine::Display>(engine::WindowOptions{.title = "Plinthfall bench", .size = size});
    } catch (const engine::DisplayError& error) {
        return state.SkipWithError(error.what());
    }
    engine::Device& device = window->GetDevice();
    window->DrawFrame();
    device.Present();
    const double start = ProcessMilliseconds();
    for ([[maybe_unused]] auto pass : state) {
        step();
        window->DrawFrame();
        device.Present();
    }
    state.counters["cpu_ms"] = {ProcessMilliseconds() - start, benchmark::Counter::kAvgIterations};
    Count(state, device);
}

void TimeFirstFrames(benchmark::State& state, engine::Vec2 size) {
    otherDisplaysDrew = true;
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        auto display = std::make_unique<engine::Display>(size);
        state.ResumeTiming();
        display->DrawFrame();
        AwaitPicture(display->GetDevice());
        state.PauseTiming();
        display.reset();
        state.ResumeTiming();
    }
}

void TimeRawQuads(benchmark::State& state, engine::Display& display) {
    otherDisplaysDrew = true;
    engine::Device& device = display.GetDevice();
    // Pictures first drawn in a frame get textures of their own until the next, so the frame that is recorded is one
    // that finds them all on their atlas pages.
    for (int frame = 0; frame < kSettlingFrames; ++frame) display.DrawFrame();
    std::vector<engine::Batch> batches;
    device.recording = &batches;
    display.DrawFrame();
    device.recording = nullptr;

    const double start = ProcessMilliseconds();
    for ([[maybe_unused]] auto pass : state) {
        device.Clear({});
        for (const engine::Batch& batch : batches) device.Submit(batch);
        AwaitPicture(device);
    }
    state.counters["cpu_ms"] = {ProcessMilliseconds() - start, benchmark::Counter::kAvgIterations};
    Count(state, device);
}

}  // namespace game
