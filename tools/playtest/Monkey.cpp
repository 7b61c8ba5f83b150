/*
 * Plays at random for a stretch of game time and reports what came up. Each round notes the scene
 * and popups, collects the points that can be tapped, makes one move and pauses. The random
 * numbers come from a generator seeded once from the world's cosmetic stream, so the order of the
 * draws is part of what makes a run repeatable.
 */
#include "playtest/Monkey.h"

#include <limits>
#include <vector>

#include "engine/input/Input.h"

namespace game {
namespace {

constexpr double kStuckSeconds = 30;
constexpr float kLongestPauseSeconds = 0.8f;

// Out of a hundred moves; the rest are single taps on a control.
constexpr int kDrags = 6;
constexpr int kStrayTaps = 8;
constexpr int kWheelTurns = 2;
constexpr int kDoubleTaps = 12;

std::vector<Vec2> TapPoints() {
    std::vector<Vec2> points;
    for (const WidgetReport& report : InspectWidgets()) {
        if (report.tapPoint) points.push_back(*report.tapPoint);
    }
    return points;
}

Vec2 AnyPoint(Random& random) {
    const Vec2 size = The<Screen>().size;
    const float x = random.Float(0, size.x);
    return {x, random.Float(0, size.y)};
}

// Gives the number of taps made.
int MakeMove(Playthrough& play, Random& random, const std::vector<Vec2>& controls) {
    // The roll is lowered by each share in turn and the first to take it below zero wins: 0 to 5
    // drags, 6 and 7 turn the wheel, 8 to 15 tap astray, 16 to 27 tap twice and the rest tap once.
    int roll = random.Int(0, 100);
    const Vec2 stray = AnyPoint(random);
    if ((roll -= kDrags) < 0) {
        play.Drag(stray, AnyPoint(random));
        return 0;
    }
    if ((roll -= kWheelTurns) < 0) {
        play.Wheel(random.Float(-2, 2));
        return 0;
    }
    // The subtraction stands before the test for empty controls, so it happens either way and the
    // double tap check below sees a roll that starts at zero. Without controls each tap goes
    // astray.
    const bool strays = (roll -= kStrayTaps) < 0 || controls.empty();
    const Vec2 point = strays ? stray : controls[random.Int(0, static_cast<int>(controls.size()))];
    const int taps = !strays && roll < kDoubleTaps ? 2 : 1;
    for (int i = 0; i < taps; ++i) play.Tap(point);
    return taps;
}

}  // namespace

MonkeyReport RunMonkey(Playthrough& play, double seconds) {
    Random random(World::Current().cosmetic.Int(0, std::numeric_limits<int>::max()));
    MonkeyReport report;
    double lastTappable = play.Elapsed();
    for (const double end = play.Elapsed() + seconds; play.Elapsed() < end && !report.stuck;) {
        report.seen.insert(play.Scene());
        for (const std::string& popup : play.Popups()) report.seen.insert(popup);

        const std::vector<Vec2> controls = TapPoints();
        // The clock for being stuck restarts whenever a control is found, so only an unbroken
        // stretch without one counts.
        if (!controls.empty()) lastTappable = play.Elapsed();
        report.stuck = play.Elapsed() - lastTappable >= kStuckSeconds;
        report.taps += MakeMove(play, random, controls);
        // A short pause may round to no frames at all; the loop still ends, because each move
        // steps at least one.
        play.Wait(random.Float(0, kLongestPauseSeconds));
    }
    return report;
}

}  // namespace game
