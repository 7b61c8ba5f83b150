#include <functional>

#include "engine/input/Input.h"
#include "engine/render/Stage.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ScrollView.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Layouts written for the test, on the game's own theme.
class UiTest : public EngineTest {
protected:
    Node& Build(const std::string& name, std::string_view xml) {
        files.Write("Layouts/test/" + name + ".xml", xml);
        Node& root = InstantiateLayout("test/" + name);
        Step();
        return root;
    }

    // Taps where the widget's middle is on the screen, whatever stands there.
    void TapMiddleOf(const Widget& widget) {
        const Rect rect = Inspect(const_cast<Widget&>(widget)).rect;
        const Vec2 middle = rect.min + (rect.max - rect.min) / 2.0F;
        The<Input>().Press(middle);
        Step();
        The<Input>().Release(middle);
        Step();
    }

    static std::string TextOf(const Widget& widget) { return Inspect(const_cast<Widget&>(widget)).text; }
};

TEST_F(UiTest, ACoveredButtonCannotBeTappedUntilItsCoverGoes) {
    Node& root = Build("Covered", R"(<Canvas>
        <Button name="under" size="300 200"/>
        <Group name="cover" size="600 400" blocks="true"/>
    </Canvas>)");
    auto& button = root.Child<Button>("under");
    int taps = 0;
    button.OnTap(root, [&taps] { ++taps; });

    EXPECT_FALSE(Inspect(button).tapPoint);
    TapMiddleOf(button);
    EXPECT_EQ(taps, 0);

    root.Child("cover").SetActive(false);
    Step();
    EXPECT_TRUE(Inspect(button).tapPoint);
    TapMiddleOf(button);
    EXPECT_EQ(taps, 1);
}

TEST_F(UiTest, ButtonsTakeTapsWhileGameTimeStandsStill) {
    Node& root = Build("Paused", R"(<Canvas><Button name="resume" size="300 200"/></Canvas>)");
    auto& button = root.Child<Button>("resume");
    int taps = 0;
    button.OnTap(root, [&taps] { ++taps; });
    SetTimeScale(0);
    TapMiddleOf(button);
    SetTimeScale(1);
    EXPECT_EQ(taps, 1);
}

// A popup's buttons grow and move as it comes in: one that moves under a finger that holds still takes the tap, and
// a finger that slides off it, or one on what now covers it, does not.
TEST_F(UiTest, AButtonThatMovesUnderAStillFingerTakesItsTap) {
    Node& root = Build("Moving", R"(<Canvas>
        <Group name="frame" size="1600 900"><Button name="close" size="100 100" anchor="top-right"/></Group>
    </Canvas>)");
    auto& button = root.Child<Button>("frame/close");
    int taps = 0;
    button.OnTap(root, [&taps] { ++taps; });
    Node& frame = root.Child("frame");
    const auto tapWhileItGrows = [&](Vec2 slide) {
        frame.scale = Vec2{0.8f};
        Step();
        const Rect rect = Inspect(button).rect;
        const Vec2 middle = rect.min + (rect.max - rect.min) / 2.0F;
        The<Input>().Press(middle);
        Step();
        frame.scale = Vec2{1};  // the corner moves by more than the button's size
        The<Input>().Release(middle + slide);
        Step();
    };

    tapWhileItGrows(Vec2{0});
    EXPECT_EQ(taps, 1);
    tapWhileItGrows(Vec2{0, 200});
    EXPECT_EQ(taps, 1) << "slid off";
}

TEST_F(UiTest, ARowClosesUpOverAHiddenChild) {
    Node& root = Build("Row", R"(<Canvas><Row gap="10">
        <Group name="a" size="100"/><Group name="b" size="100"/><Group name="c" size="100"/>
    </Row></Canvas>)");
    auto left = [&root](std::string_view name) { return Inspect(root.Child<Widget>(name)).rect.min.x; };
    const float bAt = left("b");
    ASSERT_GT(left("c"), bAt);

    root.Child("b").SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(left("c"), bAt + 55.0F * 1280 / 1920);  // the row is centred, so it shifts by half a place too
}

TEST_F(UiTest, RichTextShowsWithoutItsTagsAndABareBracketIsText) {
    Node& root = Build("Rich", R"(<Canvas>
        <Label name="price" width="800" text="&lt;color=#17FF00&gt;250 &lt;sprite=0&gt; gold"/>
        <Label name="compare" width="800" text="5 &gt; 3"/>
    </Canvas>)");
    EXPECT_EQ(TextOf(root.Child<Label>("price")), "250  gold");
    EXPECT_EQ(TextOf(root.Child<Label>("compare")), "5 > 3");
}

TEST_F(UiTest, ALabelNamesEachCharacterThatItsFontLacksOnce) {
    Node& root = Build("Glyphs", R"(<Canvas>
        <Label name="vietnamese" width="800" text="Đánh bại trùm"/>
        <Label name="foreign" width="800" text="&lt;size=40&gt;王 a 王 ☃"/>
    </Canvas>)");
    EXPECT_EQ(Inspect(root.Child<Label>("vietnamese")).missingGlyphs, "");
    EXPECT_EQ(Inspect(root.Child<Label>("foreign")).missingGlyphs, "王☃");
}

// A reading counts as covered by what is drawn over it from elsewhere, and by nothing that is meant to lie there.
TEST_F(UiTest, ATextOrPictureIsCoveredOnlyByAnotherThingDrawnOverIt) {
    // A square of 100 pixels with a solid dot of 20 in its middle and nothing else.
    files.Write("Art/test/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
        <rect x="40" y="40" width="20" height="20" fill="#2B2233"/></svg>)");
    const std::string label = R"(<Label name="shown" text="Time left" size="300 80"/>)";
    const std::string panel = R"(<Group name="cover" style="panel" size="200 200" at="@"/>)";
    const std::string hand = R"(<Image name="cover" sprite="ui/hand" pivot="art" points="true" at="0 0"/>)";
    const auto panelAt = [&panel](std::string_view at) {
        std::string placed = panel;
        return placed.replace(placed.find('@'), 1, at);
    };
    struct Case {
        std::string_view what;
        std::string canvas;
        bool covered;
    };
    const Case cases[] = {
        {"a panel drawn over it", label + panelAt("100 0"), true},
        {"a panel beside it", label + panelAt("400 0"), false},
        {"a panel under it", panelAt("100 0") + label, false},
        {"its own frame", R"(<Group style="panel" size="400 200">)" + label + "</Group>", false},
        {"a badge of its own small group",
         R"(<Group size="400 200">)" + label +
             R"(<Image name="badge" sprite="icons/gold" size="80" at="100 0"/></Group>)",
         false},
        {"a popup over the dark overlay", label + R"(<Group color="#00000099"/>)" + panelAt("0 0"), false},
        {"a lesson's board over the shade that dims it",
         label + R"(<Group color="#00000099" size="600 300"/>)" + panelAt("0 0"), false},
        {"a picture under a panel", R"(<Image name="shown" sprite="icons/gold" size="100"/>)" + panelAt("100 0"), true},
        {"a panel over the clear rim of a picture",
         R"(<Image name="shown" sprite="test/dot" size="300"/>)" + panelAt("220 0"), false},
        {"a lesson's hand on the button that it points at",
         R"(<Button size="300 200"><Label name="shown" text="Train" size="200 60" at="40 -40"/></Button>)" + hand,
         false},
        {"a lesson's hand over a text of its group beside what it points at",
         R"(<Group size="800 500"><Button size="100" at="-200 0"/>)"
         R"(<Label name="shown" text="Time left" size="300 80" at="-60 -90"/>)" +
             std::string(hand).replace(hand.find("0 0"), 3, "-200 0") + "</Group>",
         true},
    };
    for (int index = 0; const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Node& root = Build(fmt::format("Covers{}", index++), "<Canvas>" + each.canvas + "</Canvas>");
        const std::vector<CoveringReport> coverings = InspectCoverings();
        if (each.covered) {
            ASSERT_EQ(coverings.size(), 1u);
            EXPECT_EQ(coverings[0].shown, &root.Child("shown"));
            EXPECT_THAT(coverings[0].over, testing::EndsWith("/cover"));
        } else {
            EXPECT_THAT(coverings, testing::IsEmpty());
        }
        root.Destroy();
        Step();
    }
}

// A figure of the field that a player reads, such as a statue, is covered where a widget lies over its solid pixels,
// and not where one lies inside the rectangle around it but over none of them. `ui` names it with its place.
TEST_F(UiTest, AFigureOfTheFieldIsCoveredByWhatLiesOverItsSolidPixels) {
    files.Write("Art/test/block.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">
        <rect width="60" height="60" fill="#2B2233"/></svg>)");
    files.Write("Rigs/pair.json", R"({"bones": [{"name": "left", "x": -200}, {"name": "right", "x": 200}],
        "slots": [{"name": "a", "bone": "left"}, {"name": "b", "bone": "right"}],
        "skins": {"default": {"slots": {"a": [{"sprite": "test/block"}], "b": [{"sprite": "test/block"}]}}}})");
    files.Write("Templates/Pair.json",
                R"({"name": "pair", "components": {"Skeleton": {"rig": "pair", "reading": true}}})");
    RegisterStageComponents();
    Spawn("Pair");
    const std::vector<FieldReport> field = InspectField();
    ASSERT_EQ(field.size(), 1u);
    EXPECT_EQ(field[0].path, "Root/pair");
    EXPECT_GT(field[0].rect.Size().x, 400 * CanvasView().xAxis.x);

    const std::pair<std::string_view, bool> cases[] = {{"200 0", true}, {"0 0", false}, {"700 0", false}};
    for (int index = 0; const auto& [at, covered] : cases) {
        SCOPED_TRACE(at);
        Node& root =
            Build(fmt::format("OverFigure{}", index++),
                  fmt::format(R"(<Canvas><Group name="cover" style="panel" size="200 200" at="{}"/></Canvas>)", at));
        EXPECT_EQ(InspectCoverings().size(), covered ? 1u : 0u);
        root.Destroy();
        Step();
    }
}

// A cover on its way is judged once it has come to rest, and one that a stopped clock holds half way has.
TEST_F(UiTest, ACoverInATweenCoversOnlyOnceItsClockHoldsItOrItEnds) {
    Node& root = Build("Tweened", R"(<Canvas>
        <Label name="shown" text="Time left" size="300 80"/>
        <Group name="cover" style="panel" size="200 200" at="100 0" scale="0.5"/>
    </Canvas>)");
    Node& cover = root.Child("cover");
    Tween(cover, 1).ScaleTo(cover, 1);
    Pass(0.3);
    EXPECT_THAT(InspectCoverings(), testing::IsEmpty()) << "passing by";

    SetTimeScale(0);
    Step(2);
    EXPECT_EQ(InspectCoverings().size(), 1u) << "held by the paused clock";

    SetTimeScale(1);
    Step();
    EXPECT_THAT(InspectCoverings(), testing::IsEmpty()) << "on its way again";
    Pass(1);
    EXPECT_EQ(InspectCoverings().size(), 1u) << "at its end";
}

// Cards, each with a row of tiles on it: the tiles are parts of a card, not items of the list.
std::string Cards(int count) {
    std::string cards;
    for (int i = 0; i < count; ++i) {
        cards +=
            R"(<Group name="card" size="230 200"><Row gap="10"><Group size="60"/><Group size="60"/></Row></Group>)";
    }
    return cards;
}

void CollectCards(const Node& node, std::vector<const Widget*>& cards) {
    for (const auto& child : node.Children()) {
        if (child->name == "card") cards.push_back(child->Find<Widget>());
        CollectCards(*child, cards);
    }
}

// Wherever a list is set to, its first card in view starts inside the view: one that the place would cut is shown from
// its start. The sections that hold the cards are too big to show whole, and do not count.
TEST_F(UiTest, AListSetToAnyPlaceStartsWithAWholeItem) {
    const std::string section =
        R"(<Column size="fit"><Label text="Cards" size="fill 40"/><Row gap="18">)" + Cards(5) + "</Row></Column>";
    Node& root = Build("Lists", R"(<Canvas>
        <Scroll name="across" flow="row" direction="horizontal" size="1000 300" padding="22 18" gap="40">)" +
                                    section + section + section + R"(</Scroll>
        <Scroll name="down" size="400 500" at="0 -300" padding="16" gap="12">)" +
                                    Cards(9) + R"(</Scroll>
    </Canvas>)");
    for (const char* name : {"across", "down"}) {
        auto& list = root.Child<ScrollView>(name);
        std::vector<const Widget*> cards;
        CollectCards(list.GetNode(), cards);
        for (int step = 0; step <= 40; ++step) {
            list.SetPosition(step / 40.0f);
            Step();
            const Rect view = list.padding.Shrink(list.CanvasRect());
            for (const Widget* card : cards) {
                const Rect box = card->CanvasRect();
                const bool isCut = list.Axis() == 0 ? box.min.x < view.min.x - 0.5f && box.max.x > view.min.x
                                                    : box.max.y > view.max.y + 0.5f && box.min.y < view.max.y;
                EXPECT_FALSE(isCut) << name << " at " << step / 40.0f;
            }
        }
    }
}

// A press is over once the list that holds its control scrolls, however it scrolls: what lies under the finger then
// is another card. Only the list's own growth, as its popup comes in, carries the release along.
TEST_F(UiTest, APressEndsOnceItsListScrollsButNotAsItsPopupGrows) {
    std::string buttons;
    for (int i = 0; i < 8; ++i) buttons += R"(<Button name="b)" + std::to_string(i) + R"(" size="380 100"/>)";
    Node& root = Build("Held", R"(<Canvas><Group name="frame" size="1600 900">
        <Scroll name="list" size="400 600" padding="10" gap="10">)" +
                                   buttons + R"(</Scroll></Group></Canvas>)");
    auto& list = root.Child<ScrollView>("frame/list");
    int taps = 0;
    for (const auto& button : list.GetNode().Children()) button->Get<Button>().OnTap(root, [&taps] { ++taps; });
    struct Case {
        const char* meanwhile;
        std::function<void()> act;
        int taps;
    };
    const Case cases[] = {
        {"nothing", [] {}, 1},
        {"the popup grows", [&] { root.Child("frame").scale = Vec2{1.1f}; }, 1},
        {"the wheel", [] { The<Input>().Scroll(-1); }, 0},
        {"code", [&] { list.SetPosition(0.5f); }, 0},
        {"a slide", [&] { list.SlideTo(0.3f); }, 0},
    };
    for (const Case& test : cases) {
        root.Child("frame").scale = Vec2{1};
        list.SetPosition(0);
        Step();
        taps = 0;
        const Rect rect = Inspect(root.Child<Button>("frame/list/b2")).rect;
        const Vec2 middle = rect.min + (rect.max - rect.min) / 2.0F;
        The<Input>().Press(middle);
        Step();
        test.act();
        Step();
        Inspect(list);  // lays the list out anew, as drawing a frame does
        The<Input>().Release(middle);
        Step();
        EXPECT_EQ(taps, test.taps) << test.meanwhile;
    }
}

// A press is over once its container puts its control elsewhere, as a bar of buttons does when it closes up over one
// that is gone: the finger lifts over the next button, and neither takes the tap. The control's own motion, and its
// popup's as it grows or slides in, carries the release along.
TEST_F(UiTest, APressEndsOnceALayoutMovesItsControlButNotAsItsPopupMoves) {
    Node& root = Build("Bar", R"(<Canvas><Group name="frame" size="1600 900">
        <Row name="bar" size="1000 100" gap="10" align="0 0.5">
            <Button name="a" size="100"/><Button name="b" size="100"/><Button name="c" size="100"/>
        </Row></Group></Canvas>)");
    std::string tapped;
    for (const char* name : {"a", "b", "c"}) root.Child<Button>(name).OnTap(root, [&tapped, name] { tapped += name; });
    Node& frame = root.Child("frame");
    Node& a = root.Child("a");
    Node& b = root.Child("b");
    struct Case {
        const char* meanwhile;
        std::function<void()> act;
        const char* tapped;
    };
    const Case cases[] = {
        {"nothing", [] {}, "b"},
        {"the popup grows", [&] { frame.scale = Vec2{1.2f}; }, "b"},
        {"the popup slides in", [&] { frame.position.x = 300; }, "b"},
        {"the button bobs", [&] { b.position.y = 40; }, "b"},
        {"the bar closes up", [&] { a.SetActive(false); }, ""},
        {"a button before it grows", [&] { a.Get<Widget>().width = 300; }, ""},
    };
    for (const Case& test : cases) {
        frame.scale = Vec2{1};
        frame.position.x = b.position.y = 0;
        a.SetActive(true);
        a.Get<Widget>().width = 100;
        Step();
        tapped.clear();
        const Rect rect = Inspect(b.Get<Button>()).rect;
        const Vec2 middle = rect.min + (rect.max - rect.min) / 2.0F;
        The<Input>().Press(middle);
        Step();
        test.act();
        Step();
        Inspect(frame.Get<Widget>());  // lays the bar out anew, as drawing a frame does
        The<Input>().Release(middle);
        Step();
        EXPECT_EQ(tapped, test.tapped) << test.meanwhile;
    }
}

// Cards in sections, each section short enough to fit the view: a list set to a place that cuts a card starts with
// that card or the next, whichever starts nearer, never with the whole section, and one whose edge falls between two
// cards stays where it was set.
TEST_F(UiTest, AListSetToAPlaceBringsBackOnlyTheCardThatItsEdgeCuts) {
    const std::string section =
        R"(<Column size="fit"><Label text="Cards" size="fill 40"/><Row gap="20">)" + Cards(3) + "</Row></Column>";
    Node& root = Build("Sections", R"(<Canvas>
        <Scroll name="across" flow="row" direction="horizontal" size="1000 300" padding="0" gap="40">)" +
                                       section + section + section + R"(</Scroll></Canvas>)");
    auto& list = root.Child<ScrollView>("across");
    // Each section is 3 x 230 + 2 x 20 = 730 wide: the first's cards start at 0, 250 and 500, the second's at 770, 1020
    // and 1270. The range is 3 x 730 + 2 x 40 - 1000 = 1270.
    constexpr float kRange = 1270;
    struct Case {
        float place, shown;
    };
    for (const Case test : {Case{300, 250}, Case{450, 500}, Case{1100, 1020}, Case{1010, 1010}, Case{770, 770}}) {
        list.SetPosition(test.place / kRange);
        Step();
        EXPECT_NEAR(list.Position() * kRange, test.shown, 0.5f) << "set to " << test.place;
    }
    list.SlideTo(900 / kRange);
    Step();
    EXPECT_NEAR(list.Position() * kRange, 900, 0.5f) << "a list that slides";
    list.Grab();
    list.SetPosition(1100 / kRange);
    EXPECT_NEAR(list.Position() * kRange, 1100, 0.5f) << "a list that a finger holds";
    list.LetGo();
}

TEST_F(UiTest, AMistakeInALayoutNamesItsFileAndLine) {
    files.Write("Layouts/test/Broken.xml", "<Canvas>\n  <Label name=\"a\"/>\n  <Lable name=\"b\"/>\n</Canvas>");
    try {
        InstantiateLayout("test/Broken");
        FAIL() << "an unknown element was accepted";
    } catch (const ResourceError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Broken.xml"));
        EXPECT_THAT(error.what(), HasSubstr("3"));
        EXPECT_THAT(error.what(), HasSubstr("Lable"));
    }
}

}  // namespace
}  // namespace engine
