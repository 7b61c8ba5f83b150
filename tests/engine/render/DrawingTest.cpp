/*
 * Draws into a small display, captures the pixels and checks them one by one, together with the
 * batches and draw counts behind them. The first tests call the painter directly; later ones go
 * through the stage, particles and layouts, which fill the same frame from the scene. The rest is
 * about the texture cache: what it shares, when it lets go, and how pictures are prepared while
 * frames go on. Sprites are written as SVG files on the spot, mostly a flag whose two colours show
 * at once which way up it stands.
 */
#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Device.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Stage.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Templates.h"
#include "engine/ui/layout/Layouts.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Pixels are packed as alpha, red, green and blue, from the highest byte down.
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// A screen of 200 by 200 pixels, with the origin in its middle and one pixel to a sprite's pixel.
class DrawingTest : public EngineTest {
protected:
    void SetUp() override {
        The<Screen>().size = display.Size();
        RegisterStageComponents();
        // Half a height of 1 makes 200 pixels span 2 units, which is 100 pixels to a unit and so a
        // sprite's own size.
        world.Scene().AddChild("camera").Add<Camera>().halfHeight = 1;
        painter.BeginFrame({0, 0, 0, 1});
    }

    const Sprite& Make(const std::string& name, std::string_view attributes, std::string_view shapes) {
        files.Write("Art/" + name + ".svg", fmt::format("<svg {}>{}</svg>", attributes, shapes));
        return *FindSprite(name);
    }

    // Red above and blue below.
    const Sprite& Flag(const std::string& name = "flag", int side = 40) {
        return Make(name, fmt::format(R"(width="{0}" height="{0}" viewBox="0 0 2 2" data-border="0 10 0 10")", side),
                    R"(<path d="M0 0H2V2H0Z" fill="red"/><path d="M0 1H2V2H0Z" fill="blue"/>)");
    }

    // Here y points up, while the capture counts its rows from the top: (0, 0) is column 100 of
    // row 99, the first pixel right of and above the middle. Each call captures the whole frame
    // anew.
    std::uint32_t At(int x, int y) { return display.Capture().At(100 + x, 99 - y); }

    Display display{Vec2{200}};
    Painter& painter = display.GetPainter();
};

// The two clips overlap for x from -10 to 10 only, so the inner one has to narrow the outer and
// not replace it. The flag's 40 pixels cover -20 to 19, so the pixels just beyond are black. Once
// both are popped, the second flag shows outside either clip.
TEST_F(DrawingTest, SpritesStandUprightWithSharpEdgesInsideNestedClips) {
    painter.PushClip({}, {{-100, -100}, {10, 100}});
    painter.PushClip({}, {{-10, -100}, {100, 100}});
    painter.Draw(Flag(), {});
    painter.PopClip();
    painter.PopClip();
    painter.Draw(Flag(), Transform::Of({60, 60}));

    EXPECT_EQ(At(-10, 19), kRed);
    EXPECT_EQ(At(9, -20), kBlue);
    for (const auto& [x, y] : {std::pair{-11, 0}, {10, 0}, {0, 20}, {0, -21}}) EXPECT_EQ(At(x, y), kBlack);
    EXPECT_EQ(At(79, 79), kRed);
}

TEST_F(DrawingTest, PanelsKeepTheirBordersAndFillsShowTheirShare) {
    const Sprite& framed = Make("framed", R"(width="30" height="30" data-border="10 10 10 10")",
                                R"(<path d="M0 0H30V30H0Z" fill="red"/><path d="M5 5H25V25H5Z" fill="blue"/>)");
    painter.DrawSliced(framed, {}, {{-100, 0}, {100, 100}});
    // The panel is stretched to 200 by 100, but its border keeps its size: the red rim is still 5
    // pixels, from -100 to -96.
    EXPECT_EQ(At(-96, 50), kRed);
    EXPECT_EQ(At(-95, 50), kBlue);
    EXPECT_EQ(At(0, 95), kRed);

    // A share of 0.3 is 108 degrees, clockwise from the top. The pixels checked lie at about 45,
    // 98 and 117 degrees, and the last one just left of the top, where the sweep has not come.
    painter.DrawRadial(Flag(), Transform::Of({-50, -50}), Flag().Area(), 0.3f);
    EXPECT_EQ(At(-32, -32), kRed);
    EXPECT_EQ(At(-32, -53), kBlue);
    EXPECT_EQ(At(-32, -60), kBlack);
    EXPECT_EQ(At(-55, -35), kBlack);

    // The part is given in fractions from the bottom left. A quarter of 40 pixels from -70 up ends
    // at -60, so row -61 is the last one drawn.
    painter.DrawPart(Flag(), Transform::Of({50, -50}), Flag().Area(), {{0, 0}, {1, 0.25f}});
    EXPECT_EQ(At(50, -61), kBlue);
    EXPECT_EQ(At(50, -60), kBlack);
}

TEST_F(DrawingTest, EdgesLeaveNoDarkFringeAndLightAddsUp) {
    const Sprite& disc = Make("disc", R"(width="40" height="40")", R"(<circle cx="20" cy="20" r="15" fill="white"/>)");
    // The ground is white and so are the disc and the text. Edges mixed with the black of
    // transparent pixels would show as anything darker, at an odd turn and scale that forces
    // filtering.
    painter.BeginFrame({});
    painter.Draw(disc, Transform::Of({0.3f, 0.3f}, 30, Vec2{2.3f}));
    painter.DrawText("Edge", {&Font::Named("Quicksand-Bold")}, {}, {-90, 60});
    for (const std::uint32_t pixel : display.Capture().pixels) ASSERT_GE(pixel & 255, 253U);

    painter.BeginFrame({1, 0, 0, 1});
    // Red ground plus a cyan tint gives white; ordinary blending would have left cyan.
    painter.Draw(disc, {}, {0, 1, 1, 1}, Blend::Additive);
    EXPECT_EQ(At(0, 0), kWhite);
}

TEST_F(DrawingTest, ABigPictureIsBlendedOnlyWhereItHasToBe) {
    const Sprite& hills =
        Make("hills", R"(width="900" height="200")", R"(<path d="M0 50H450V100H900V200H0Z" fill="blue"/>)");
    std::vector<Batch> batches;
    painter.BeginFrame({1, 0, 0, 1});
    display.GetDevice().recording = &batches;
    painter.Draw(hills, {});
    const Bitmap picture = display.Capture();
    // The picture is centred, so screen column c shows its column 350 + c. Columns 50 and 150 fall
    // on 400 and 500, on either side of the step at 450, where the hills begin at rows 50 and 100.
    for (int y = 0; y < 200; ++y) {
        ASSERT_EQ(picture.At(50, y), y < 50 ? kRed : kBlue) << y;
        ASSERT_EQ(picture.At(150, y), y < 100 ? kRed : kBlue) << y;
    }
    ASSERT_EQ(batches.size(), 2U);
    EXPECT_TRUE(batches[1].opaque);

    // Only the rims of the hills are blended: a few rows along their tops, and the step between them.
    float blended = 0;
    // Four vertices make a rectangle, and the first and third are opposite corners. Clamping to
    // the screen leaves out what lies beyond it in the wide picture.
    for (std::size_t corner = 0; corner + 4 <= batches[0].vertices.size(); corner += 4) {
        const Vec2 low = glm::clamp(batches[0].vertices[corner].position, 0.0f, 200.0f);
        const Vec2 high = glm::clamp(batches[0].vertices[corner + 2].position, 0.0f, 200.0f);
        blended += std::abs((high.x - low.x) * (high.y - low.y));
    }
    // The limit is 1200 + 3200 = 4400 pixels out of the screen's 40000.
    EXPECT_LT(blended, 200 * 6 + 64 * 50);
}

TEST_F(DrawingTest, OnlyThePartOfAPictureThatShowsIsDrawn) {
    const Sprite& corner = Make("corner", R"(width="40" height="40")", R"(<path d="M25 5H35V15H25Z" fill="red"/>)");
    const Sprite& blank = Make("blank", R"(width="40" height="40")", "");
    std::vector<Batch> batches;
    display.GetDevice().recording = &batches;
    painter.Draw(blank, {});
    painter.Draw(corner, Transform::Of({0, 0}, -90));
    const Bitmap picture = display.Capture();

    // Turned a quarter to the right about its centre, the square lies between 5 and 15 pixels right and 5 and 15 down.
    for (const auto& [x, y, colour] : {std::tuple{5, -6, kRed},
                                       {14, -15, kRed},
                                       {4, -10, kBlack},
                                       {15, -10, kBlack},
                                       {10, -5, kBlack},
                                       {10, -16, kBlack}}) {
        EXPECT_EQ(picture.At(100 + x, 99 - y), colour) << x << ", " << y;
    }
    // The blank picture adds no batch at all. The other is cut down to its square, 5 pixels either
    // way from (110, 110) with a small margin, where the whole picture would reach 20.
    ASSERT_EQ(batches.size(), 1U);
    ASSERT_EQ(batches[0].vertices.size(), 4U);
    for (const Vertex& vertex : batches[0].vertices) {
        EXPECT_NEAR(vertex.position.x, 110, 6.5f);
        EXPECT_NEAR(vertex.position.y, 110, 6.5f);
    }
}

TEST_F(DrawingTest, TheStageSortsCullsAndBatches) {
    const auto add = [&](int order, Vec2 position) -> SpriteRenderer& {
        auto& renderer = world.Scene().AddChild("").Add<SpriteRenderer>();
        renderer.sprite = &Flag(fmt::format("flag{}", order));
        renderer.sortingOrder = order;
        renderer.GetNode().position = position;
        return renderer;
    };
    // Order 2 is added first but must lie on top. Its flag is 10 pixels up, so its blue half
    // covers the middle, where the flag of order 1 is red. The third lies off the screen and the
    // fourth is destroyed, which leaves two flags of two triangles, in one draw although their
    // sprites differ.
    add(2, {0, 0.1f});
    add(1, {0, -0.1f});
    add(3, {5, 0});
    add(4, {0, 0}).GetNode().Destroy();
    display.DrawFrame();
    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_EQ(The<Stage>().stats.drawCalls, 1);
    EXPECT_EQ(The<Stage>().stats.triangles, 4);
}

TEST_F(DrawingTest, ParticlesComeAtTheirRateAndLeaveTheRulesAlone) {
    Flag();
    files.Write("Templates/Spray.json", R"({"components": {"ParticleSystem": {"loop": true, "duration": 2,
        "emitters": [{"sprites": ["flag"], "burst": 3, "rate": 10, "life": 1, "fade": [1]}]}}})");
    // A copy of the game's random numbers as they are now. If particles drew from the original,
    // the two would differ at the end.
    Random untouched = world.rules;
    auto& spray = Instantiate<ParticleSystem>("Spray");
    const auto countAfter = [&](double seconds) {
        Pass(seconds);
        display.DrawFrame();
        // Each particle is a rectangle of two triangles.
        return The<Stage>().stats.triangles / 2;
    };
    // By 0.45 the burst of 3 and those born at 0, 0.1, 0.2, 0.3 and 0.4 are there. By 1.45 the
    // burst has died and 10 a second living for a second remain. The loop at 2 brings another
    // burst.
    EXPECT_EQ(countAfter(0.45), 3 + 5);
    EXPECT_EQ(countAfter(1), 10);
    EXPECT_EQ(countAfter(1), 3 + 10);
    spray.Stop();
    // Stopped at 2.45, nothing new is born. At 3.05 only those from 2.1, 2.2, 2.3 and 2.4 are
    // younger than a second.
    EXPECT_EQ(countAfter(0.6), 4);
    spray.Pause();
    EXPECT_EQ(countAfter(5), 4);
    EXPECT_EQ(world.rules.Int(0, 1 << 30), untouched.Int(0, 1 << 30));
}

TEST_F(DrawingTest, ZoomingMakesFewPicturesAndUnusedOnesAreLetGo) {
    TextureCache cache(display.GetDevice());
    std::set<float> scales;
    for (int step = 48; step <= 84; ++step) {
        // The scales run from 1.125 down to 0.64, and all 37 must be served by one picture, or
        // zooming would draw a new one at each step.
        const float scale = 54.0f / static_cast<float>(step);
        scales.insert(cache.ForSprite(Flag(), scale, scale).scale);
    }
    EXPECT_EQ(scales.size(), 1U);

    // Weak pointers watch the textures without keeping them alive, so they tell when the cache has
    // let go.
    const std::weak_ptr<SDL_Texture> painting = cache.ForSprite(Flag("painting", 900), 1, 1).texture;
    const std::weak_ptr<SDL_Texture> firstPage = cache.ForSprite(Flag(), 1, 1).texture;
    for (int i = 0; i < 30; ++i) cache.ForSprite(Flag(fmt::format("card{}", i), 390), 1, 1);
    cache.BeginFrame();
    EXPECT_FALSE(painting.expired() || firstPage.expired());
    for (int frame = 0; frame < 200; ++frame) cache.BeginFrame();
    EXPECT_TRUE(painting.expired() && firstPage.expired());
}

// Writing to a page that the frame has drawn from would stall until the driver had drawn it, so a picture that comes
// later waits on a texture of its own, and shows all the same.
TEST_F(DrawingTest, APictureThatComesAfterItsPageWasDrawnFromWaitsForTheNextFrame) {
    Device& device = display.GetDevice();
    TextureCache cache(device);
    const Texture page = cache.ForSprite(Flag("early"), 1, 1).texture;
    EXPECT_FALSE(cache.ForSprite(Flag("early too"), 1, 1).ownsTexture);
    // A bare triangle on the page, once flushed, is enough to mark it as drawn from in this frame.
    device.Add(page.get(), false, std::array<Vertex, 3>{});
    device.Flush();
    ASSERT_TRUE(device.IsDrawnFrom(page.get()));

    // A copy, since the cache's own entry is about to move to the page and the two are compared
    // below.
    const Region late = cache.ForSprite(Flag("late"), 1, 1);
    EXPECT_TRUE(late.ownsTexture);
    EXPECT_NE(late.texture, page);
    // The new frame lifts the mark from the page, so the picture can be packed there at its former
    // size and give up its own texture.
    device.Clear({0, 0, 0, 1});
    cache.BeginFrame();
    const Region& packed = cache.ForSprite(Flag("late"), 1, 1);
    EXPECT_FALSE(packed.ownsTexture);
    EXPECT_EQ(packed.texture, page);
    EXPECT_EQ(packed.pixels, late.pixels);

    painter.Draw(Flag(), Transform::Of({-60, 0}));
    // The flush in the middle brings about the same case through the painter: the second flag
    // arrives when the page may already be drawn from, and must still show in this very frame.
    device.Flush();
    painter.Draw(Flag("another"), Transform::Of({60, 0}));
    EXPECT_EQ(At(-60, 10), kRed);
    EXPECT_EQ(At(60, 10), kRed);
    EXPECT_EQ(At(60, -10), kBlue);
}

TEST_F(DrawingTest, APaintingIsDrawnAheadOnlyWhereTheHostDrawsAhead) {
    const Sprite& painting = Flag("painting", 500);
    EXPECT_TRUE(TextureCache(display.GetDevice()).IsReady(painting, 1, 1));

    TextureCache ahead(display.GetDevice(), {}, true);
    // The first question finds nothing and sets the drawing going. The loop then waits ten seconds
    // at most, so a picture that never comes fails the test and does not hang it.
    EXPECT_FALSE(ahead.IsReady(painting, 1, 1));
    for (int poll = 0; poll < 1000 && !ahead.IsReady(painting, 1, 1); ++poll) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(ahead.IsReady(painting, 1, 1));
    const Region& drawn = ahead.ForSprite(painting, 1, 1);
    EXPECT_EQ(drawn.pixels, Vec2{500});
    // Asking again gives the same entry, so the picture was not drawn twice.
    EXPECT_EQ(&ahead.ForSprite(painting, 1, 1), &drawn);
}

// The driver is warmed behind the frames: its specks leave no mark on them and count among none of their draws.
TEST_F(DrawingTest, WarmingTheDriverLeavesNoMarkOnTheFrames) {
    Device& device = display.GetDevice();
    device.WarmUp();
    // Warming is asked for once, and the frames after it are watched too, in case its work is
    // spread over several.
    for (int frame = 0; frame < 8; ++frame) {
        device.Clear({0, 0, 0, 1});
        EXPECT_EQ(device.DrawCalls(), 0);
        EXPECT_EQ(display.Capture().At(0, 0), kBlack) << "in frame " << frame;
    }
}

// A scene that is loading draws the next one's ground ahead, at the size at which the field will show it.
TEST_F(DrawingTest, APictureOfTheFieldDrawnAheadIsTheOneThatTheFieldShowsLater) {
    const Sprite& ground =
        Make("ground", R"(width="300" height="300" viewBox="0 0 2 2")", R"(<path d="M0 0H2V2H0Z" fill="red"/>)");
    Painter ahead(display.GetDevice(), {}, true);
    const auto isReady = [&] {
        // Readiness depends on the size on the screen, so the view must be the field's before the
        // question is asked.
        ahead.SetView(FieldView(), 1 / kPixelsPerUnit);
        return ahead.IsReady(ground, kFromPixels, ground.Area());
    };
    for (int frame = 0; frame < 10; ++frame) {
        // The request is made anew in each frame, before the draw that serves it.
        The<Stage>().DrawAhead(ground);
        The<Stage>().Draw(ahead);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A picture drawn only from now on would be blue.
    files.Write("Art/ground.svg",
                R"(<svg width="300" height="300" viewBox="0 0 2 2"><path d="M0 0H2V2H0Z" fill="blue"/></svg>)");
    for (int poll = 0; poll < 1000 && !isReady(); ++poll) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The file is blue by now, so red on the screen proves that the picture made ahead was used
    // and not one of another size drawn afresh.
    world.Scene().AddChild("ground").Add<SpriteRenderer>().sprite = &ground;
    The<Stage>().Draw(ahead);
    EXPECT_EQ(display.Capture().At(100, 100), kRed);
}

// Frames go on while the backdrop is drawn, and it fades in once it is. Where it is ready at once, it shows at once.
TEST_F(DrawingTest, ABackdropThatIsNotReadyIsLeftOutAndThenFadesIn) {
    Make("backdrop", R"(width="600" height="600" viewBox="0 0 2 2")", R"(<path d="M0 0H2V2H0Z" fill="red"/>)");
    files.Write("Layouts/test/Backdrop.xml", R"(<Canvas><Image sprite="backdrop" size="fill" fadeIn="0.5"/></Canvas>)");
    InstantiateLayout("test/Backdrop");
    Step();
    // Gives the middle's red from 0 to 1, which on a black ground is how far the backdrop has
    // faded in.
    const auto middle = [&](Painter& drawing) {
        The<Stage>().Draw(drawing);
        return display.Capture().ColorAt(100, 100);
    };

    Painter ahead(display.GetDevice(), {}, true);
    EXPECT_EQ(middle(ahead).r, 0);
    int frames = 0;
    // Each round draws before it steps, so the loop stops at the first frame in which the backdrop
    // shows. The fade must start from there: a clock running since the layout was made could
    // already be at its end.
    while (middle(ahead).r == 0 && frames++ < 1000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Step();
    }
    EXPECT_LT(middle(ahead).r, 0.2f);
    Pass(0.25);
    EXPECT_NEAR(middle(ahead).r, 0.5f, 0.1f);
    Pass(0.25);
    EXPECT_EQ(middle(ahead).r, 1);

    InstantiateLayout("test/Backdrop");
    Step();
    EXPECT_EQ(middle(painter).r, 1);
}

}  // namespace
}  // namespace engine
