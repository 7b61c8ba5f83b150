// A crowd of walking soldiers on a bare stage: what skeletal animation costs over drawing its quads.

#include "bench/Frames.h"
#include "engine/anim/Skeleton.h"
#include "foundation/Prelude.h"

namespace game {
namespace {

constexpr float kSoldierScale = 0.24f;

class Crowd {
public:
    explicit Crowd(const benchmark::State& state) {
        constexpr std::array kKinds{"Miner", "Sword", "Archer", "Spear", "Mage"};
        for (long i = 0; i < state.range(0); ++i) {
            // The kinds take turns, so 120 soldiers make 24 of each.
            const std::string kind = kKinds[i % kKinds.size()];
            Node& node = world.Scene().AddChild(kind);
            node.position = {RandomFloat(-9, 9), RandomFloat(-3.2f, -0.8f)};
            // Every second soldier gets a negative x scale, which mirrors it to face the other
            // way.
            node.scale = {i % 2 == 0 ? kSoldierScale : -kSoldierScale, kSoldierScale};

            auto& skeleton = node.Add<Skeleton>();
            // The lower a soldier stands, the higher its order: y = -3.2 gives 320 and y = -0.8
            // gives 80.
            skeleton.sortingOrder = RoundToInt(-100 * node.position.y);
            // Differing rates keep the walk cycles from running in step.
            skeleton.rate = RandomFloat(0.8f, 1.2f);
            skeleton.SetRig("army/family0");
            skeleton.SetSkins({"skin_base", "sd1", "Skins/NONE/" + ToUpper(kind)});
            skeleton.Loop(kind + "/walk");
        }
    }

    Resources resources = Resources::BesideProgram("plinthfall");
    SystemCalendar calendar;
    // Must stay below resources and calendar: members are built in the order of declaration, and
    // world is constructed from both.
    World world{resources, calendar, 1};
};

// No display exists here, so this times the world's step alone, without any drawing.
void SkeletonClock(benchmark::State& state) {
    Crowd crowd(state);
    for ([[maybe_unused]] auto pass : state) crowd.world.Step();
}

void SkeletonFrame(benchmark::State& state) {
    Crowd crowd(state);
    Display display(Vec2{1280, 720});
    TimeFrames(state, display, [&] { crowd.world.Step(); });
}

void SkeletonRawQuads(benchmark::State& state) {
    Crowd crowd(state);
    Display display(Vec2{1280, 720});
    // The crowd is never stepped, so the recorded quads show it as it was set up.
    TimeRawQuads(state, display);
}

BENCHMARK(SkeletonClock)->Arg(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(SkeletonFrame)->Arg(120)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SkeletonRawQuads)->Arg(120)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace game
