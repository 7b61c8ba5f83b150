/*
 * Checks which hooks, routines, tweens, delays and event handlers run as nodes are created,
 * pooled, deactivated, destroyed or kept over scenes. One component writes its hooks into a diary
 * in the world, which tests take and compare in order. Other tests tie counting work to an owner,
 * end that owner or its work, let time pass and look at the count. Step advances frames and Pass
 * advances seconds.
 */
#include "engine/scene/Pool.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Tween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Diary = std::vector<std::string>;

// Writes each of its hooks into the world's diary.
class Diarist : public Component {
public:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& hook) const { The<Diary>().push_back(GetNode().name + " " + hook); }
};

// Counts after each full second, so a fresh routine adds nothing at once. It never returns by
// itself and keeps only the pointer, so the counter must outlive it.
Routine CountSeconds(int* count) {
    while (true) {
        co_await Seconds(1);
        ++*count;
    }
}

class LifetimeTest : public EngineTest {
protected:
    LifetimeTest() {
        The<Templates>().Register<Diarist>();
        files.Write("Templates/Thing.json", R"({"components": {"Diarist": {}}})");
        files.Write("Templates/scenes/Pair.json",
                    R"({"children": [{"extends": "Thing", "name": "a"}, {"extends": "Thing", "name": "b"}]})");
    }

    // Leaves an empty diary behind, so the next look sees only later hooks.
    static Diary TakeDiary() { return std::exchange(The<Diary>(), {}); }
};

TEST_F(LifetimeTest, AWholeSceneIsCreatedBeforeAnyOfItStartsAndOnlyMarkedNodesOutliveIt) {
    LoadScene("Pair");
    // Two frames give one update because a load takes effect after a frame's updates: the first
    // frame brings the scene in, the second updates it. The load of "Empty" below shows the same
    // order.
    Step(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start",
                                         "a update", "b update"));

    const Handle<Node> a = world.Scene().Child("a");
    const Handle<Node> b = world.Scene().Child("b");
    b->KeepAcrossScenes();
    files.Write("Templates/scenes/Empty.json", "{}");
    LoadScene("Empty");
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("a update", "b update", "a disable", "a destroy"));
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
}

TEST_F(LifetimeTest, APooledObjectIsCreatedOnceAndEnabledForEachLife) {
    Node& first = Spawn("Thing");
    const Handle<Node> firstLife = first;
    Step();
    Despawn(first, 1);
    // This return ends the first life at once, while the delayed one is still pending. The repeat
    // after it must change nothing.
    Despawn(first);
    Despawn(first);

    EXPECT_EQ(&Spawn("Thing"), &first);
    // The second life adds only "enable": the node was neither destroyed nor created anew, and no
    // frame has run yet to start or update it.
    EXPECT_THAT(TakeDiary(), ElementsAre("Thing create", "Thing enable", "Thing start", "Thing update", "Thing disable",
                                         "Thing enable"));
    EXPECT_NE(&Spawn("Thing"), &first) << "a second return must not stock it twice";
    EXPECT_FALSE(firstLife);
    // The handle is tied to one life and reads as empty in the next, while InAnyLife still finds
    // the same node.
    EXPECT_EQ(firstLife.InAnyLife(), &first);
    Pass(2);
    EXPECT_TRUE(first.IsActiveInScene()) << "the delayed return belonged to the first life";
}

TEST_F(LifetimeTest, PooledRidersGoBackWithTheirCarrier) {
    Node& carrier = Spawn("Thing");
    // The rider is spawned as a child of the carrier. It has to leave on the carrier's return, or
    // the carrier's next life would begin with an old child.
    const Handle<Node> rider = Spawn("Thing", Vec2{0}, &carrier);
    Despawn(carrier);
    EXPECT_FALSE(rider);
    EXPECT_TRUE(carrier.Children().empty());
}

TEST_F(LifetimeTest, NothingRunsForAnOwnerThatWasDestroyedOrPooled) {
    const std::function<void(Node&)> endings[] = {
        [](Node& node) { node.Destroy(); },
        [](Node& node) {
            // The pool hands the same node straight back, so the owner is alive again at the same
            // address. Work from its earlier life must still be told apart and dropped.
            Despawn(node);
            Spawn("Thing");
        },
    };
    for (const auto& end : endings) {
        auto& owner = Spawn<Diarist>("Thing");
        int calls = 0;
        Event<> event;
        event.Subscribe(owner, [&] { ++calls; });
        owner.StartRoutine(CountSeconds(&calls));
        owner.Delay(1, [&] { ++calls; });
        Tween(owner, 1).Value(0, 1, [&](float) { ++calls; });
        auto answer = Guarded(owner, [&] { ++calls; });

        end(owner.GetNode());
        event.Raise();
        answer();
        // Two seconds outlast the one-second delay, tween and routine wait, so whatever survived
        // the ending would have been counted.
        Pass(2);
        EXPECT_EQ(calls, 0);
    }
}

// What a node and everything on it had under way ends, as when a popup is left; the node and its subscriptions live on.
TEST_F(LifetimeTest, EndingTheWorkOfANodeEndsWhatItAndItsPartsHadUnderWay) {
    auto& owner = Spawn<Diarist>("Thing");
    Node& part = owner.GetNode().AddChild("part");
    int calls = 0;
    owner.StartRoutine(CountSeconds(&calls));
    owner.Delay(1, [&] { ++calls; });
    Tween(owner, 1).Value(0, 1, [&](float) { ++calls; });
    // This delay belongs to the child node, so it ends only if the call reaches below the owner.
    Delay(part, 1, [&] { ++calls; });
    int heard = 0;
    Event<> event;
    event.Subscribe(owner, [&] { ++heard; });

    owner.GetNode().EndSubtreeWork();
    event.Raise();
    Pass(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(heard, 1);

    owner.Delay(1, [&] { ++calls; });
    Pass(2);
    EXPECT_EQ(calls, 1) << "work begun after it runs";
}

// A node comes to rest once the work of it and of what lies below it that ends by itself has ended; what goes on for
// ever, a timer, or the work of others does not hold it.
TEST_F(LifetimeTest, ANodeIsAtRestOnceItsWorkAndItsPartsWorkThatEndsHasEnded) {
    auto& owner = Spawn<Diarist>("Thing");
    Node& part = owner.GetNode().AddChild("part");
    Node& other = world.Scene().AddChild("other");
    Tween(owner, 1).ScaleTo(part, 2).Yoyo();
    owner.Delay(10, [] {}).MarkAsTimer();
    Tween(other, 5).MoveXTo(other, 10);
    EXPECT_TRUE(owner.GetNode().IsAtRest());

    Delay(part, 1, [] {});
    EXPECT_FALSE(owner.GetNode().IsAtRest()) << "work that is only just made";
    // The one-second delay is over, but the ten-second timer and the other node's five-second
    // tween still run, which shows that neither holds the owner.
    Pass(1.1);
    EXPECT_TRUE(owner.GetNode().IsAtRest());

    int seconds = 0;
    const Task counting = owner.StartRoutine(CountSeconds(&seconds));
    Tween(part, 0.5f).MoveXTo(part, 10);
    // The half-second tween has ended by now, so the routine alone keeps the node from rest.
    Pass(0.6);
    EXPECT_FALSE(owner.GetNode().IsAtRest()) << "a routine still under way";
    owner.GetNode().EndSubtreeWork();
    EXPECT_TRUE(owner.GetNode().IsAtRest());
    EXPECT_FALSE(other.IsAtRest());
}

TEST_F(LifetimeTest, RoutinesFollowGameTimeAndEndWhenTheirOwnerIsDeactivated) {
    auto& owner = Spawn<Diarist>("Thing");
    int seconds = 0;
    owner.StartRoutine(CountSeconds(&seconds));
    // At sixty frames a second, 59 frames fall just short of one second. The pause adds nothing,
    // and 31 frames at double speed count as 62, so 121 frames' worth of game time makes two full
    // seconds.
    Step(59);
    EXPECT_EQ(seconds, 0);
    SetTimeScale(0);
    Pass(5);
    SetTimeScale(2);
    Step(31);
    EXPECT_EQ(seconds, 2);

    owner.GetNode().SetActive(false);
    // Activating the node again must not revive the routine, or the next two seconds would raise
    // the count.
    owner.GetNode().SetActive(true);
    Pass(2);
    EXPECT_EQ(seconds, 2);
}

Routine SlideThenCount(Node* node, int* count) {
    co_await Tween(*node, 1, Timing::Real).MoveXTo(*node, 10);
    // The inner routine never ends, so stopping the outer one has to stop it too.
    co_await CountSeconds(count);
}

TEST_F(LifetimeTest, ARoutineWaitsForTweensAndOtherRoutines) {
    Node& node = world.Scene().AddChild("slider");
    int count = 0;
    Task task = StartRoutine(node, SlideThenCount(&node, &count));
    // One second goes to the slide and one to the first count, hence a count of 1.
    Pass(2);
    EXPECT_EQ(node.position.x, 10);
    EXPECT_EQ(count, 1);
    task.Stop();
    Pass(2);
    EXPECT_EQ(count, 1);
}

TEST_F(LifetimeTest, HandlersMayChangeTheEventWhileItIsRaised) {
    Event<> event;
    const Owner first;
    const Owner second;
    const Owner third;
    Diary calls;
    // Two equal subscriptions show that the first handler to run also silences its twin within the
    // same raise.
    for (int repeat = 0; repeat < 2; ++repeat) {
        event.Subscribe(first, [&] {
            calls.push_back("first");
            // The handler removes itself while it runs and then goes on using its captures, so the
            // event must keep it alive until it returns.
            event.Unsubscribe(first);
            event.Unsubscribe(second);
            event.Subscribe(third, [&] { calls.push_back("third"); });
        });
    }
    event.Subscribe(second, [&] { calls.push_back("second"); });
    // "second" is removed before its turn, and "third", added during this raise, is heard only
    // from the next one.
    event.Raise();
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("first", "third"));
}

TEST_F(LifetimeTest, ABrokenTemplateNamesTheFileAndThePlace) {
    // The cases are text that is not JSON, a value of the wrong type, placed by its keys and
    // index, and a component that was never registered.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"name\": }", "line 2"},
        {R"({"children": [{"scale": "big"}]})", "children > 0 > scale"},
        {R"({"components": {"Nothing": {}}})", "\"Nothing\""},
    };
    int number = 0;
    for (const auto& [text, place] : cases) {
        const std::string name = "Broken" + std::to_string(++number);
        files.Write("Templates/" + name + ".json", text);
        EXPECT_THAT([&] { Instantiate(name); },
                    testing::ThrowsMessage<ResourceError>(AllOf(HasSubstr(name + ".json"), HasSubstr(place))));
    }
}

}  // namespace
}  // namespace engine
