#include "engine/ui/widgets/Showcases.h"
#include "progression/skins/SkinData.h"
#include "progression/skins/screen/PopupBuySkin.h"
#include "progression/widgets/UnitSelectBar.h"
#include "support/GameTest.h"

namespace game {
namespace {

// The skin screen in windows of several shapes, on the real tables of skins, with every kind of unit open.
class SkinCards : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    SkinCards() : GameTest(GetParam()) { Saved().SetInt("highest_level", 40); }
};

// A wing, a flag or a long weapon reaches far from a figure's middle; at no moment of its idle loop does any piece of
// any skin leave the card that it stands on.
TEST_P(SkinCards, NoFigureCrossesTheEdgeOfItsCard) {
    constexpr int kMoments = 24;
    constexpr double kSecondsApart = 0.13;  // over three seconds: every idle loop and then some
    Start();
    play.Open("PopupBuySkin");
    play.Wait(1);
    PopupBuySkin& screen = PopupBuySkin::Instance();
    for (UnitType unit : kTrainableTypes) {
        screen.Get<UnitSelectBar>("tabs").ChangeTo(unit);
        for (int moment = 0; moment < kMoments; ++moment) {
            play.Wait(kSecondsApart);
            for (const SkinProperty& row : SkinData::Instance().SkinPropertyData) {
                const std::string card = fmt::format("body/unitRect/skin{}", EnumName(row.type));
                const Rect edge = screen.Get<Widget>(card).CanvasRect();
                const Rect figure = screen.Get<FigureShowcase>(card + "/preview").CanvasBounds();
                ASSERT_FALSE(figure.IsEmpty()) << EnumName(unit) << " " << EnumName(row.type);
                ASSERT_EQ(figure.Intersection(edge), figure)
                    << EnumName(unit) << " in " << EnumName(row.type) << " at " << moment * kSecondsApart << " s";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SkinCards, testing::Values(Vec2{1280, 720}, Vec2{1600, 900}, Vec2{1024, 768}),
                         [](const auto& window) { return fmt::format("{}x{}", window.param.x, window.param.y); });

}  // namespace
}  // namespace game
