#pragma once

#include <benchmark/benchmark.h>

#include "engine/core/Owner.h"
#include "engine/platform/Display.h"

// Ways to time the drawing of whatever the current world shows. Both wait for each picture to be finished.
namespace game {

// Calls `step` and draws the frame. Sets the counters "draw_calls", "triangles" and "cpu_ms", the processor time of
// every thread, the rasteriser's included, which other programs on the machine disturb less than the frame's time.
void TimeFrames(benchmark::State& state, engine::Display& display, const engine::Action& step);

// As TimeFrames, in a real window of `size` that shows each frame, as the game does. Skipped where no display server
// can be reached, and after any other display of these has drawn in the process.
void TimeWindowFrames(benchmark::State& state, engine::Vec2 size, const engine::Action& step);

// The first frame of the current world on a display of `size` that has drawn nothing yet, so that every picture in
// it is rasterised: the wait as a scene opens.
void TimeFirstFrames(benchmark::State& state, engine::Vec2 size);

// The floor for TimeFrames: the batches of the present frame, handed straight to SDL again and again.
void TimeRawQuads(benchmark::State& state, engine::Display& display);

}  // namespace game
