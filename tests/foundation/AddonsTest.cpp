/*
 * Writes small node templates into the test's files, spawns them in a running game and checks what
 * their components have done once some simulated time has passed. Each test calls Start first and
 * then moves the clock with play.Wait, so the lengths of the waits decide what should be over and
 * what should not.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/AppConfig.h"
#include "foundation/addons/Register.h"
#include "support/GameTest.h"

namespace game {
namespace {

class AddonsTest : public GameTest {
protected:
    Node& Make(const std::string& name, std::string_view components) {
        // Doubled braces come out as single ones, so "Camera": {} is written as {"components":
        // {"Camera": {}}}. Callers pass the members alone, without braces around them.
        files.Write("Templates/" + name + ".json", fmt::format(R"({{"components": {{{}}}}})", components));
        return Spawn(name);
    }
};

TEST_F(AddonsTest, OnlyAVeryTallScreenIsAdjustedFor) {
    Start();
    // 0.9 of 2400 is 2160, twice the width of 1080. A height of 2100 stays below that and 608 is
    // wider than tall, so both keep the full viewport and leave the node at 0.
    for (const auto& [height, viewportHeight, moved] : {std::tuple{2400, 0.9f, 30}, {2100, 1.0f, 0}, {608, 1.0f, 0}}) {
        The<Screen>().size = {1080, height};
        Node& node = Make("Adjusted", R"("Camera": {}, "CameraAuto": {}, "ResponsiveUI": {"anchor": [0, 30]})");
        play.Wait(0.1);
        EXPECT_FLOAT_EQ(node.Get<Camera>().viewport.Size().y, viewportHeight);
        EXPECT_FLOAT_EQ(node.Get<Camera>().viewport.Centre().y, 0.5f);
        EXPECT_EQ(node.position.y, moved);
        EXPECT_FLOAT_EQ(CanvasSize().x, kReferenceSize.x);
    }
}

TEST_F(AddonsTest, EffectsAndTextsEndWhenTheirTimeIsOver) {
    Start();
    const std::string particles = R"("ParticleSystem": {"duration": 1.5, "emitters": []}, "ParticleAddon": )";
    const Handle<Node> whole = Make("Whole", particles + "{}");
    const Handle<Node> untimed = Make("Untimed", particles + R"({"AutoDelAfterParticleDone": false})");
    const Handle<Node> kept = Make("Kept", particles + R"({"NotKill": true})");
    const Handle<Node> text = Make("Text", R"("TextRenderer": {"font": "Quicksand-Bold"}, "FloatingTextAddon": {})");

    // Stops just short of the 1.5 seconds that the particles last; the next wait carries the clock
    // to 1.55, past them and past the 0.05 given to the text. The kept node must then be inactive,
    // yet its handle still valid.
    play.Wait(1.45);
    EXPECT_TRUE(whole && text && kept->IsActive());
    EXPECT_FALSE(untimed);
    text->Get<FloatingTextAddon>().Init("Hello", 0.05f);
    play.Wait(0.1);
    EXPECT_FALSE(whole || text || kept->IsActive());
}

TEST_F(AddonsTest, ATweenStartsOverAtEveryReuse) {
    Start();
    for (int life = 0; life < 2; ++life) {
        Node& node =
            Make("Pop", R"("TweenAnimation": {"seconds": 1, "y": [2, 4], "ease": "Linear"}, "ReplayTween": {})");
        EXPECT_EQ(node.position.y, 2);
        play.Wait(0.5);
        EXPECT_NEAR(node.position.y, 3, 0.05f);
        // Leaves the node halfway, near 3, so the second life passes its first check only if it
        // begins at 2 again.
        Despawn(node);
    }
}

TEST_F(AddonsTest, ThePerformanceOverlayShowsOnlyInADebugConfiguration) {
    Start();
    const auto& idle = Instantiate<StatsRecord>("ui/Stats");
    play.Wait(1);
    EXPECT_FALSE(idle.IsVisible("main"));
    idle.GetNode().Destroy();

    AppConfig::Instance().isDebug = true;
    Instantiate("ui/Stats");
    play.Wait(0.1);
    LoadScene("Common");
    play.Wait(0.5);
    EXPECT_THAT(Play("ui").dump(), testing::ContainsRegex("FPS: 60     Batches: 0 .* Used Memory: [1-9][0-9]* MB"));
}

}  // namespace
}  // namespace game
