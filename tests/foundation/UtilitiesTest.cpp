/*
 * Checks the small helpers that other code leans on: saved JSON, daily counters, weighted draws,
 * delayed calls, headings and time spans. Most cases sit at an edge, such as unreadable text, a
 * change of date, weights of zero or an owner that is destroyed early.
 */
#include "engine/storage/Settings.h"
#include "foundation/saving/Saved.h"
#include "foundation/util/Durations.h"
#include "foundation/util/FunctionCommon.h"
#include "foundation/util/Helper.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, UnreadableSavedJsonCountsAsMissing) {
    constexpr SavedJson kRecord{"record"};
    // Brackets nested this deep would exhaust the stack of a parser that calls itself for each
    // level, so the depth has to be refused.
    const std::string bottomless = std::string(200'000, '[') + std::string(200'000, ']');
    // Some of these are valid JSON of the wrong shape: an object, or a list with a text in it.
    // 1e999 is too large for a double.
    for (const std::string& text : std::vector<std::string>{"", "0", "[1,", "{}", "[1,\"2\"]", "[1e999]", bottomless}) {
        The<Settings>().SetString("record", text);
        EXPECT_FALSE(kRecord.Load<std::vector<int>>()) << text.substr(0, 20);
    }
    The<Settings>().SetString("record", "[1,2]");
    EXPECT_EQ(kRecord.Load<std::vector<int>>(), (std::vector{1, 2}));
}

// The same day of the next month is another day; a play taken on a new day counts for it, whatever was looked at.
TEST_F(UtilitiesTest, DailyCounterStartsAgainOnAnotherDate) {
    constexpr DailyCounter kCounter{"count", "day"};
    // A day that cannot be read counts as another day, so the counter starts again.
    The<Settings>().SetString("day", "someday");
    EXPECT_TRUE(kCounter.ResetIfNewDay());
    kCounter.Increment();
    calendar.Set(*ParseDateTime("2026-01-05T23:59:59"));
    EXPECT_FALSE(kCounter.ResetIfNewDay());
    EXPECT_EQ(kCounter.Count(), 1);
    calendar.Set(*ParseDateTime("2026-02-05T09:00:00"));
    EXPECT_TRUE(kCounter.ResetIfNewDay());
    EXPECT_EQ(kCounter.Count(), 0);

    kCounter.Increment();
    calendar.Set(*ParseDateTime("2026-02-06T00:00:01"));
    // Nobody called ResetIfNewDay on the new date. Increment has to notice the day itself, or the
    // result would be 2.
    EXPECT_EQ(kCounter.Increment(), 1);
}

TEST_F(UtilitiesTest, WeightedDrawsFollowTheirWeights) {
    std::array<int, 3> hits{};
    // The weights add up to 4, so index 0 is due 1000 of 4000 draws. The spread is about 27, so
    // 120 leaves room for chance.
    for (int i = 0; i < 4000; ++i) ++hits.at(FunctionCommon::LoadRandomByWeight({1, 0, 3}));
    EXPECT_NEAR(hits[0], 1000, 120);
    EXPECT_EQ(hits[1], 0);
    EXPECT_EQ(FunctionCommon::LoadRandomByWeight({0, 0}), 0);
}

TEST_F(UtilitiesTest, DelaysAndCountsEndWithTheirOwner) {
    Node& kept = world.Scene().AddChild("kept");
    Node& doomed = world.Scene().AddChild("doomed");
    int shown = 0;
    int lateCalls = 0;
    // A float cannot hold 999,999,999 exactly, so the count has to end on the target itself and
    // not on a rounded step.
    FunctionCommon::ChangeValueInt(kept, 0, 999'999'999, 0.5f, [&](int value) { shown = value; });
    FunctionCommon::ChangeValueInt(doomed, 0, 9, 0.5f, {}, [&] { ++lateCalls; });
    FunctionCommon::DelayTime(doomed, 0.5f, [&] { ++lateCalls; });
    Pass(0.25);
    EXPECT_NEAR(shown, 500'000'000, 40'000'000);
    // Destroyed at 0.25 of 0.5 seconds, the node takes both its pending calls with it.
    doomed.Destroy();
    Pass(1);
    EXPECT_EQ(shown, 999'999'999);
    EXPECT_EQ(lateCalls, 0);
}

TEST(HeadingTest, RunsClockwiseFromTheSecondAxis) {
    constexpr float kCases[][3] = {{0, 0, 0},    {1, 1, 45},    {1, 0, 90},   {1, -1, 135},
                                   {0, -1, 180}, {-1, -1, 225}, {-1, 0, 270}, {-1, 1, 315}};
    // From the origin, (0, 1) would be 0 and (1, 0) is 90. Two equal points have no direction and
    // give 0.
    for (const auto& [x, y, angle] : kCases) EXPECT_NEAR(Helper::AngleBetweenTwoPoint(0, 0, x, y), angle, 1e-3);
}

TEST(DurationsTest, FormatsAndReadsSpans) {
    // Minutes run on past 59 here, and a negative span is shown as zero.
    EXPECT_EQ(FormatMinutes(100min + 5s), "100:05");
    EXPECT_EQ(FormatHours(-3s), "00:00:00");
    EXPECT_EQ(FormatDays(51h + 4min + 5s), "02:03:04:05");
    // The fraction is cut off, not rounded up to 6 seconds.
    EXPECT_EQ(ParseTimeSpan("2.03:04:05.9999999"), 51h + 4min + 5s);
    for (const char* text : {"", "03:04", "a:b:c", "1.2.3:04:05"}) EXPECT_FALSE(ParseTimeSpan(text)) << text;
}

}  // namespace
}  // namespace game
