#include "bench/Frames.h"

#include "engine/render/Device.h"

namespace game {
namespace {

// Reading a pixel back makes OpenGL finish what it has only queued.
void AwaitPicture(engine::Device& device) {
    benchmark::DoNotOptimize(device.ReadPixels(1, 1));
}

void Count(benchmark::State& state, const engine::Device& device) {
    state.counters["draw_calls"] = device.DrawCalls();
    state.counters["triangles"] = device.Triangles();
}

}  // namespace

void TimeFrames(benchmark::State& state, engine::Display& display, const engine::Action& step) {
    display.DrawFrame();  // rasterises the sprites
    for ([[maybe_unused]] auto pass : state) {
        step();
        display.DrawFrame();
        AwaitPicture(display.GetDevice());
    }
    Count(state, display.GetDevice());
}

void TimeFirstFrames(benchmark::State& state, engine::Vec2 size) {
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
    engine::Device& device = display.GetDevice();
    std::vector<engine::Batch> batches;
    device.recording = &batches;
    display.DrawFrame();
    device.recording = nullptr;

    for ([[maybe_unused]] auto pass : state) {
        device.Clear({});
        for (const engine::Batch& batch : batches) device.Submit(batch);
        AwaitPicture(device);
    }
    Count(state, device);
}

}  // namespace game
