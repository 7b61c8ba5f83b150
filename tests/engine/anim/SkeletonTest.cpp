/*
 * Plays a small rig's clips frame by frame and checks what the skeleton reports and where its
 * bones and bounds land. The fixture writes two rigs, a template and two sprites, spawns one
 * figure from them and gathers clip events and completions in a single list, so that the order
 * between the two can be checked. Tests move time on with Step, in frames, or Pass, in seconds,
 * and then read that list, the geometry or the missing resources.
 */
#include "engine/anim/Skeleton.h"
#include "engine/render/Stage.h"
#include "engine/scene/Pool.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// At rest the hand lies at (50, 100) pixels, which is (0.5, 1) in the world's units of 100 pixels.
class SkeletonTest : public EngineTest {
protected:
    void SetUp() override {
        files.Write("Art/dot.svg", R"(<svg width="10" height="10"/>)");
        files.Write("Art/bar.svg", R"(<svg width="60" height="10"/>)");
        files.Write("Rigs/base.json", R"({
            "bones": [{"name": "arm", "y": 100}, {"name": "hand", "parent": "arm", "x": 50}],
            "slots": [{"name": "tool", "bone": "hand"}],
            "skins": {"default": {"slots": {"tool": [{"sprite": "dot"}]}}},
            "clips": {"idle": {"length": 0.5, "events": [[0, "step"]]}}})");
        // The events stand out of time order here, yet "hit" at 0.5 has to come before "last" at
        // 1. The arm that the swing turns is inherited from the base rig.
        files.Write("Rigs/doll.json", R"({
            "extends": "base",
            "skins": {"long": {"slots": {"tool": [{"sprite": "bar"}]}, "bones": {"hand": {"x": 80}}},
                      "bare": {"slots": {"tool": []}}},
            "clips": {"swing": {"length": 1, "events": [[1, "last"], [0.5, "hit"]],
                                "bones": {"arm": {"rotate": [[0, 0, "linear"], [0.5, 90]]}}}}})");
        files.Write("Templates/Doll.json", R"({"components": {"Skeleton": {"rig": "doll"}}})");
        RegisterStageComponents();
        doll = &Spawn<Skeleton>("Doll");
        // The name is copied because a string_view does not own its characters. The doll owns the
        // subscription, so this listener must be gone once the doll is despawned and spawned
        // again.
        doll->clipEvent.Subscribe(*doll, [this](std::string_view name) { seen.emplace_back(name); });
    }

    Action Note(std::string word) {
        return [this, word] { seen.push_back(word); };
    }

    void ExpectHandAt(Vec2 place) { EXPECT_LT(glm::distance(doll->BonePosition("hand"), place), 1e-3f); }

    Skeleton* doll = nullptr;
    std::vector<std::string> seen;
};

// The rates multiply to 4 * 0.5 = 2, so the swing of one second takes 30 steps at 60 a second.
// "hit" falls on step 15 and "last" on step 30, with the completion right behind it.
TEST_F(SkeletonTest, EventsAndTheEndComeOnTimeAtTheProductOfBothRates) {
    doll->rate = 4;
    doll->stateRate = 0.5f;
    doll->PlayOnce("swing", Note("done"));
    Step(14);
    EXPECT_THAT(seen, IsEmpty());
    Step();
    EXPECT_THAT(seen, ElementsAre("hit"));
    Step(14);
    EXPECT_THAT(seen, ElementsAre("hit"));
    Step();
    EXPECT_THAT(seen, ElementsAre("hit", "last", "done"));
    Pass(2);
    EXPECT_EQ(seen.size(), 3U);
}

// A clip played once keeps its figure from rest until it ends; a loop never ends, so it never does.
TEST_F(SkeletonTest, AFigureSettlesWhenAClipPlayedOnceEndsAndALoopDoesNotHoldIt) {
    EXPECT_TRUE(doll->GetNode().IsAtRest());
    doll->PlayOnce("swing");
    Pass(0.9);
    EXPECT_FALSE(doll->GetNode().IsAtRest());
    Pass(0.2);
    EXPECT_TRUE(doll->GetNode().IsAtRest());
    doll->Loop("idle");
    EXPECT_TRUE(doll->GetNode().IsAtRest());
}

// "hit" swaps the swing for idle in the middle of a frame that also spans the swing's end, so
// neither "last" nor "done" may follow. One "step" is expected, although each frame at this rate
// covers some 33 rounds of idle.
TEST_F(SkeletonTest, AReplacedClipNeverCompletesEvenWhenItsOwnEventReplacesIt) {
    doll->rate = 1000;  // the whole clip falls into one frame
    doll->clipEvent.Subscribe(*doll, [this](std::string_view) { doll->Loop("idle"); });
    doll->PlayOnce("swing", Note("done"));
    Step(2);
    EXPECT_THAT(seen, ElementsAre("hit", "step"));
}

// The second request, at 0.75, leaves the swing where it is but replaces "first" as its
// completion. At 1 the new completion asks for the swing from inside its own end, which starts it
// afresh: "hit" at 1.5, "last" and "again" at 2.
TEST_F(SkeletonTest, AskingAgainLeavesAClipRunningWithOneCompletionButRestartsAFinishedOne) {
    doll->PlayOnce("swing", Note("first"));
    Pass(0.75);
    doll->PlayOnce("swing", [this] { doll->PlayOnce("swing", Note("again")); });
    Pass(1.25);
    EXPECT_THAT(seen, ElementsAre("hit", "last", "hit", "last", "again"));
}

TEST_F(SkeletonTest, APriorityHoldsPastTheClipsEndButNotIntoTheNextLife) {
    doll->PlayOnce("swing", {}, 1);
    Pass(2);
    doll->Loop("idle");
    EXPECT_EQ(doll->CurrentClip(), "swing");

    doll->rate = 0;
    Despawn(doll->GetNode());
    // The pool must hand back the same object, or the rest would prove nothing about state left
    // over from the first life. The priority, the rate of 0 and the listener all have to be gone:
    // idle runs, and its "step" no longer reaches the list. A looping clip completes once a round,
    // twice in this second.
    ASSERT_EQ(&Spawn<Skeleton>("Doll"), doll);
    seen.clear();
    doll->Play("idle", {.loop = true, .onComplete = Note("round")});
    Pass(1);
    EXPECT_THAT(seen, ElementsAre("round", "round"));
}

// With time stopped, not even the "step" at time 0 is reported. One real second then holds two
// rounds of 0.5.
TEST_F(SkeletonTest, OnlyRealTimePlaybackGoesOnInAPause) {
    SetTimeScale(0);
    doll->Loop("idle");
    Pass(1);
    EXPECT_THAT(seen, IsEmpty());
    doll->timing = Timing::Real;
    Pass(1);
    EXPECT_THAT(seen, ElementsAre("step", "step"));
}

TEST_F(SkeletonTest, BonesFollowTheClipTheNodeAndTheCrossFade) {
    doll->GetNode().position = {10, 0};
    doll->GetNode().scale = {-2, 2};
    doll->PlayOnce("swing");
    // No step has run yet, so the pose must be current as soon as the clip is set. The hand's
    // (0.5, 1) times (-2, 2) plus (10, 0) gives (9, 2).
    ExpectHandAt({9, 2});
    Pass(0.5);
    ExpectHandAt({10, 3});

    doll->Play("idle", {.mixSeconds = 0.2f});
    ExpectHandAt({10, 3});
    Pass(0.1);
    // Halfway through the mix the arm has turned back from 90 to 45 degrees, so the hand lies on
    // the diagonal from the arm's own place at (10, 2).
    ExpectHandAt(Vec2{10, 2} + Vec2{-1, 1} * std::sqrt(0.5f));
    Pass(0.1);
    ExpectHandAt({9, 2});
}

// Later skins win. With "long" last the bar reaches (80 + 30) / 100 = 1.1, with "bare" last the
// slot is empty, and the default dot reaches (50 + 5) / 100 = 0.55. An unknown skin is passed over
// without being reported as missing.
TEST_F(SkeletonTest, SkinsMixInOrderOverTheDefaultOne) {
    doll->SetSkins({"bare", "unknown", "long"});
    EXPECT_FLOAT_EQ(doll->RestBounds().max.x, 1.1f);
    doll->SetSkins({"long", "bare"});
    EXPECT_TRUE(doll->RestBounds().IsEmpty());
    doll->SetSkins({});
    EXPECT_FLOAT_EQ(doll->RestBounds().max.x, 0.55f);
    EXPECT_THAT(resources.Missing(), IsEmpty());
}

// The swing lifts the hand from in front of the arm to above it: what a frame around the figure must leave room for.
TEST_F(SkeletonTest, TheClipsBoundsHoldEveryPoseOfItWhereTheBoundsHoldTheOneNow) {
    doll->PlayOnce("swing");
    const Rect now = doll->Bounds();
    EXPECT_EQ(now, doll->RestBounds());
    // The dot's corners, turned on the way, reach a little further than where it starts and ends.
    constexpr float kTurnedCorners = 0.005f;
    // The dot's centre goes from (0.5, 1) to (0, 1.5), and 0.05 is added on each side. The far
    // corner is sqrt(0.55² + 0.05²) = 0.5523 from the arm, hence the small tolerance.
    const Rect swing = doll->ClipBounds();
    EXPECT_NEAR(swing.min.x, -0.05f, kTurnedCorners);
    EXPECT_NEAR(swing.max.x, 0.55f, kTurnedCorners);
    EXPECT_NEAR(swing.min.y, 0.95f, kTurnedCorners);
    EXPECT_NEAR(swing.max.y, 1.55f, kTurnedCorners);
    Pass(0.5);
    EXPECT_NEAR(doll->Bounds().max.y, 1.55f, 1e-4f);
    EXPECT_EQ(doll->ClipBounds(), swing);
}

TEST_F(SkeletonTest, MistakesAreNamed) {
    doll->Loop("dance");
    EXPECT_THAT(resources.Missing(), ElementsAre(HasSubstr("doll:dance")));

    // In turn: a rig that extends itself, a slot on an unknown bone, a move key with one value and
    // an unknown easing. The same name is used each round, so a failed rig must be read again and
    // not remembered.
    for (const char* broken :
         {R"({"extends": "bad"})", R"({"slots": [{"name": "a", "bone": "none"}]})",
          R"({"extends": "base", "clips": {"c": {"bones": {"arm": {"move": [[0, 1]]}}}}})",
          R"({"extends": "base", "clips": {"c": {"bones": {"arm": {"rotate": [[0, 1, "?"]]}}}}})"}) {
        files.Write("Rigs/bad.json", broken);
        EXPECT_THAT([&] { doll->SetRig("bad"); }, ThrowsMessage<ResourceError>(HasSubstr("Rigs/bad.json"))) << broken;
    }
}

TEST_F(SkeletonTest, ARigReadAheadIsTakenAsItWasReadAndABrokenOneIsStillNamed) {
    files.Write("Rigs/ahead.json", R"({"extends": "base", "clips": {"wave": {"length": 2}}})");
    files.Write("Rigs/broken.json", "{");
    Rig::ReadAhead({"ahead", "broken", "absent"});
    Rig::ReadAhead({});  // waits for the first
    // The file is spoiled after the reading ahead, so a length of 2 can come only from what was
    // read before. The errors of the other rigs must wait until somebody asks for them by name.
    files.Write("Rigs/ahead.json", "{");

    EXPECT_FLOAT_EQ(Rig::Named("ahead").FindClip("wave")->length, 2);
    EXPECT_THAT([] { Rig::Named("broken"); }, ThrowsMessage<ResourceError>(HasSubstr("Rigs/broken.json")));
}

TEST_F(SkeletonTest, EveryShippedRigLoadsAndHasAllOfItsSprites) {
    for (const std::string& name : resources.List("Rigs", ".json")) {
        doll->SetRig(name);
        for (const auto& [skin, pieces] : doll->GetRig()->skins) doll->SetSkins({skin});
    }
    EXPECT_THAT(resources.Missing(), IsEmpty());
}

}  // namespace
}  // namespace engine
