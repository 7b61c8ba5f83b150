/*
 * Watches a single camp figure choose what to do over a long stretch of time. Each test builds a
 * small scene around one guest, then either lets time run or forces the choices, and checks the
 * state, place and visibility. The cook has five actions and stays in sight, while a visitor has
 * three and goes out and comes back at the end of its walk.
 */
#include <set>

#include "engine/anim/Skeleton.h"
#include "home/ambience/Guest.h"
#include "support/GameTest.h"

namespace game {
namespace {

using State = Guest::State;

// A strip of the camp with one figure on it.
class AmbienceTest : public GameTest {
protected:
    // The layout and the scene have to be written before the scene is loaded, and the guest is
    // looked up only after two steps. The reference belongs to the scene just loaded, so take a
    // new one after each call.
    Guest& Enter(std::string_view guest) {
        files.Write("Layouts/test/Camp.xml", fmt::format(R"(<Canvas>
              <Figure name="one" rig="army/figure" team="player" zoom="0.2" at="120 0">{}</Figure>
            </Canvas>)",
                                                         guest));
        files.Write("Templates/scenes/Camp.json", R"({"extends": "scenes/Common",
            "children": [{"name": "Camp", "components": {"Layout": {"file": "test/Camp"}}}]})");
        Start();
        LoadScene("Camp");
        play.Step(2);
        return *World::Current().Find<Guest>();
    }

    static constexpr char kChef[] = R"(<Component type="Guest" character="Chef" rangeMove="[-30, 30]"
        idleName="Miner/idle1" moveName="Miner/walk" waveName="Miner/wave" cookName="Miner/cook" jumpName="Miner/jump"/>)";
    // Without names for cooking and jumping, a visitor is left with three actions. Its
    // skeletonDatas give the looks it can return in.
    static constexpr char kVisitor[] = R"(<Component type="Guest" rangeMove="[0, 40]" idleName="Sword/idle1"
        moveName="Sword/walk" waveName="Sword/wave"
        skeletonDatas='[{"rig": "army/family0", "skins": [["Skins/NONE/SWORD"], ["Skins/BRONZE/SWORD"]]}]'/>)";
};

TEST_F(AmbienceTest, TheCookStartsAtThePotAndNeverLeavesIt) {
    Guest& chef = Enter(kChef);
    EXPECT_EQ(chef.CurrentState(), State::COOK);
    EXPECT_EQ(chef.GetNode().position.x, 0);
    std::set<State> seen;
    // The choices are random, so four minutes are watched to let all five actions turn up.
    for (int second = 0; second < 240; ++second) {
        play.Wait(1);
        seen.insert(chef.CurrentState());
        ASSERT_TRUE(chef.GetNode().Get<Skeleton>().visible);
        ASSERT_LE(std::abs(chef.GetNode().position.x), 30);
    }
    EXPECT_EQ(seen.size(), 5u) << "a cook idles, walks, waves, cooks and jumps";
}

TEST_F(AmbienceTest, NoOneDoesTheSameThingTwiceInARow) {
    for (const char* guest : {kChef, kVisitor}) {
        Guest& one = Enter(guest);
        std::set<State> seen;
        for (int choice = 0; choice < 200; ++choice) {
            const State before = one.CurrentState();
            // Choosing directly saves waiting for each action to end, so 200 choices take no game
            // time.
            one.MakeDesicion();
            ASSERT_NE(one.CurrentState(), before);
            seen.insert(one.CurrentState());
        }
        // This compares pointers, not texts, which works because guest is taken from these same
        // arrays.
        EXPECT_EQ(seen.size(), guest == kChef ? 5u : 3u);
    }
}

TEST_F(AmbienceTest, AVisitorLeavesAtTheEndOfItsWalkAndComesBackThereInANewLook) {
    Guest& visitor = Enter(kVisitor);
    const Skeleton& figure = visitor.GetNode().Get<Skeleton>();
    ASSERT_TRUE(visitor.IsMoving());
    // The scale's sign tells which way the visitor faces: positive walks right to 40, negative
    // walks left to 0.
    const float end = visitor.GetNode().scale.x > 0 ? 40 : 0;
    play.Until([&] { return !figure.visible; }, "the visitor going out", 5);
    EXPECT_EQ(visitor.GetNode().position.x, end);
    // At 40 the scale has to be negative by now, and at 0 positive, so the figure faces back into
    // its range.
    EXPECT_GT(visitor.GetNode().scale.x * (end == 40 ? -1 : 1), 0) << "turned about";

    const double away = play.Until([&] { return figure.visible; }, "the visitor coming back", 10);
    EXPECT_GE(away, 3);
    // The time away is at most 8 seconds, and the 0.1 allows for the steps in which it is
    // measured.
    EXPECT_LE(away, 8.1);
    play.Step(8);
    EXPECT_EQ(visitor.GetNode().position.x, end);
    EXPECT_FALSE(visitor.IsMoving()) << "it takes up something else first";
    // The figure entered with the rig army/figure, so this name shows that the new look was put
    // on.
    EXPECT_EQ(figure.GetRig()->name, "army/family0");
}

}  // namespace
}  // namespace game
