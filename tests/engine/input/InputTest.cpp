/*
 * Feeds raw presses, moves and keys to the input and steps the world to see what each frame makes
 * of them, then tests colliders and triggers placed in the scene. The last tests need no world:
 * they hand frame times straight to the pacer and the frame log and check the step counts, reports
 * and hitches that come out.
 */
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLog.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    // The node takes its place before the component is added, so a collider never exists at the
    // origin first.
    template <class T = Collider>
    T& AddBox(const std::string& name, Vec2 position) {
        Node& node = world.Scene().AddChild(name);
        node.position = position;
        return node.Add<T>();
    }

    Input& input = The<Input>();
};

// Down and up must fall into separate frames, or one entry would read "downup". The moves to 99
// come while nothing is pressed, so they add no pointer and show only in the final position.
TEST_F(InputTest, TapsThatFallBetweenTwoFramesAreAllSeenWhereTheyHappened) {
    std::vector<std::string> seen;
    input.updated.Subscribe(input, [&] {
        for (const Pointer& pointer : input.Pointers()) {
            seen.push_back(
                fmt::format("{}{} {}", pointer.began ? "down" : "", pointer.ended ? "up" : "", pointer.position.x));
        }
    });
    for (const float x : {10.0f, 20.0f}) {
        input.Press({x, 0});
        input.Release({x + 1, 0});
        input.Move({99, 0});
    }
    Step(6);
    EXPECT_THAT(seen, ElementsAre("down 10", "up 11", "down 20", "up 21"));
    EXPECT_EQ(input.Position().x, 99);
}

TEST_F(InputTest, FingersMoveApartAndTypingKeepsItsOrder) {
    input.Press({0, 0}, 1);
    input.Press({50, 0}, 2);
    Step();
    // Two moves within one frame add up: 50 to 60 to 75 is a delta of 25, and the first finger's
    // stays 0.
    input.Move({60, 0}, 2);
    input.Move({75, 0}, 2);
    input.Type("ab");
    input.Strike(Key::Backspace);
    Step();
    ASSERT_EQ(input.Pointers().size(), 2U);
    EXPECT_EQ(input.Pointers()[0].delta.x, 0);
    EXPECT_EQ(input.Pointers()[1].delta.x, 25);
    EXPECT_EQ(input.TypedText(), "ab");
    // The key was struck after the text, so it is held back for a frame; handed over together, the
    // two would have lost their order.
    EXPECT_TRUE(input.Keys().empty());
    Step();
    EXPECT_EQ(input.TypedText(), "");
    EXPECT_THAT(input.Keys(), ElementsAre(Key::Backspace));
}

TEST_F(InputTest, APixelFindsTheNearestActiveColliderUnderIt) {
    auto& camera = AddBox<Camera>("camera", {10, 0});
    camera.halfHeight = 3.6f;  // 100 pixels to a unit
    Collider& far = AddBox("far", {12.4f, 1});
    Collider& near = AddBox("near", {12.1f, 1});
    // The view is 7.2 units high at 100 pixels to a unit, so row 260, 100 pixels above the middle,
    // is y = 1. Both boxes cover the point until the far one is shrunk; its mirrored scale must
    // not upset the test.
    const Vec2 point = camera.ScreenToWorld({840, 260});

    EXPECT_EQ(ColliderAt(point), &near);
    near.GetNode().SetActive(false);
    EXPECT_EQ(ColliderAt(point), &far);
    far.GetNode().scale = Vec2{-0.5f};
    EXPECT_EQ(ColliderAt(point), nullptr);
}

TEST_F(InputTest, ATriggerReportsEachEntryOnce) {
    std::vector<std::string> entered;
    auto& trigger = AddBox<Trigger>("area", {0, 0});
    trigger.entered.Subscribe(trigger, [&](Collider& other) { entered.push_back(other.GetNode().name); });
    AddBox("inside", {0.5f, 0});
    Node& walker = AddBox("walker", {5, 0}).GetNode();
    // The walker enters at 0.9, stays in at 0, leaves at 5 and enters again at 0, which makes two
    // reports. The box called "inside" overlaps from the start and counts as one entry.
    for (const float x : {5.0f, 0.9f, 0.0f, 5.0f, 0.0f}) {
        walker.position.x = x;
        Step();
    }
    EXPECT_THAT(entered, ElementsAre("inside", "walker", "walker"));
}

TEST(FramePacerTest, KeepsSixtyStepsASecondOnAnyDisplayAndGivesUpOnALongStall) {
    for (const int hertz : {24, 60, 144}) {
        FramePacer pacer;
        int steps = 0;
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.StepsFor(1.0 / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz;
        // A stall of 30 seconds would be 1800 steps. The pacer caps it and drops the rest, so the
        // next frame of no length owes nothing.
        EXPECT_EQ(pacer.StepsFor(30), FramePacer::kMostSteps);
        EXPECT_EQ(pacer.StepsFor(0), 0);
    }
}

TEST(FrameLogTest, ReportsTheRateAndTheLongestFrameOfEachPeriod) {
    FrameLog log;
    std::vector<std::string> reports;
    const auto show = [&](int frames, double seconds) {
        for (int i = 0; i < frames; ++i) {
            if (auto report = log.Shown(seconds)) reports.push_back(*report);
        }
    };
    // 299 frames make 9.97 s, just short of a period. The hitch brings it to 10.22 s, and 300 /
    // 10.22 = 29.4. Of the 650 frames that follow, about 600 fill the second period and the rest
    // stay unreported.
    show(299, 1.0 / 30);
    show(1, 0.25);  // a hitch, which completes the first period
    show(650, 1.0 / 60);
    EXPECT_THAT(reports, ElementsAre("29.4 frames a second over 10.2 s, the slowest 250 ms",
                                     "60.0 frames a second over 10.0 s, the slowest 17 ms"));
}

TEST(FrameLogTest, AHitchIsALongFrameThatStandsOutFromTheOneBefore) {
    FrameLog log;
    const auto isHitch = [&](double seconds) {
        log.Shown(seconds);
        return log.WasHitch();
    };
    EXPECT_FALSE(isHitch(1.0 / 60));
    EXPECT_FALSE(isHitch(0.049));
    EXPECT_TRUE(isHitch(0.3));
    EXPECT_FALSE(isHitch(0.25));  // on a slow machine, one slow frame after another is no hitch
    EXPECT_FALSE(isHitch(1.0 / 60));
    EXPECT_TRUE(isHitch(0.05));
}

}  // namespace
}  // namespace engine
