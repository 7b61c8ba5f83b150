// What a battle costs: a step of the rules, a drawn frame (in memory, and shown in a real window), and the same quads
// handed straight to SDL as the floor.

#include "battle/GameManager.h"
#include "battle/army/Army.h"
#include "battle/camera/ScreenMngr.h"
#include "bench/Frames.h"
#include "playtest/Battles.h"
#include "units/base/UnitBase.h"

namespace game {
namespace {

// Two mixed armies in full fight in the middle of the field. The fallen are replaced, so the numbers hold.
class Melee {
public:
    // Leaves the melee already under way, since the warm-up steps run here, before a benchmark's
    // timed loop begins. The armies are filled by the first Step, not by the constructor itself.
    explicit Melee(int unitsPerSide) : unitsPerSide_(unitsPerSide) {
        Log::SetThreshold(Log::Level::Warning);
        EnterBattle(play, QuietLevel());
        PassIntro(play);
        ScreenMngr::Instance().MoveToAPoint(0);
        for (const bool isEnemy : {false, true}) {
            Army& army = Army::Of(isEnemy);
            army.globalOrder = GlobalOrder::ATTACK;
            for (auto& [type, order] : army.dictUnitOrder) order = GlobalOrder::ATTACK;
        }
        for (int frame = 0; frame < kWarmUpFrames; ++frame) Step();
    }

    void Step() {
        // Both sides are filled up before the step, so each step starts with the full number of
        // units however many fell in the last one.
        for (const bool isEnemy : {false, true}) Reinforce(isEnemy);
        play.Step();
    }

    Playthrough play;

private:
    static constexpr int kWarmUpFrames = 300;
    // One round of twelve gives five swords, three archers, two spears, a mage and a giant. With
    // 60 units a side, the first fill is exactly five rounds.
    static constexpr std::array kMix{UnitType::SWORD, UnitType::SWORD,  UnitType::ARCHER, UnitType::SWORD,
                                     UnitType::SPEAR, UnitType::ARCHER, UnitType::SWORD,  UnitType::SPEAR,
                                     UnitType::MAGE,  UnitType::SWORD,  UnitType::ARCHER, UnitType::GIANT};

    void Reinforce(bool isEnemy) {
        GameManager& game = GameManager::Instance();
        // Relies on the statue being the first entry of its side's list, which must not be empty
        // here.
        UnitBase& statue = *game.UnitsOf(isEnemy).front();
        // Restored before every step, so damage to the statue can't add up over a long run and end
        // the battle.
        statue.health = statue.healthMax = 1e6f;
        // The statue counts in the list, hence <=: for 60 units the loop stops at 61 entries. It
        // ends only because a spawned unit joins the list at once.
        while (std::ssize(game.UnitsOf(isEnemy)) <= unitsPerSide_) {
            // The counter runs on across steps and separately for each side, so replacements
            // continue the mix where it left off instead of starting again with swords.
            UnitBase& unit = *game.SpawnUnit(kMix[spawned_[isEnemy]++ % kMix.size()], isEnemy);
            unit.SetPosition(SideSign(isEnemy) * RandomFloat(2, 8), 0, unit.z);
        }
    }

    int unitsPerSide_;
    std::array<std::size_t, 2> spawned_{};
};

void BattleStep(benchmark::State& state) {
    Melee melee(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] const auto iteration : state) melee.Step();
    // The library multiplies this by the iterations and divides by the time measured, here
    // processor time. If a frame stood for 0.02 s and a step took 100 microseconds, the counter
    // would read 200.
    state.counters["x_real_time"] = {kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate};
}

void BattleFrame(benchmark::State& state) {
    Melee melee(static_cast<int>(state.range(0)));
    TimeFrames(state, melee.play.GetDisplay(), [&] { melee.Step(); });
}

void BattleWindowFrame(benchmark::State& state) {
    Melee melee(static_cast<int>(state.range(0)));
    TimeWindowFrames(state, Vec2{1280, 720}, [&] { melee.Step(); });
}

void BattleFirstFrame(benchmark::State& state) {
    Melee melee(static_cast<int>(state.range(0)));
    // The melee isn't stepped between passes, so every new display draws the same moment of the
    // battle.
    TimeFirstFrames(state, Vec2{1280, 720});
}

void RawQuads(benchmark::State& state) {
    Melee melee(static_cast<int>(state.range(0)));
    TimeRawQuads(state, melee.play.GetDisplay());
}

BENCHMARK(BattleStep)->Arg(60)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BattleFrame)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();
// Gives a time only if no other display was timed earlier in the process. After BattleFrame it
// reports an error instead, so select it alone with a benchmark filter.
BENCHMARK(BattleWindowFrame)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();
// A fixed count keeps the library from repeating the pass until enough time has been measured, as
// each pass also builds a display outside the timed part.
BENCHMARK(BattleFirstFrame)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);
BENCHMARK(RawQuads)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace game
