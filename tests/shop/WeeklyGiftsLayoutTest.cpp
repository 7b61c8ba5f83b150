#include "support/GameTest.h"

namespace game {
namespace {

// The weekly gifts in windows of several shapes.
class WeeklyGiftsLayout : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    WeeklyGiftsLayout() : GameTest(GetParam()) {}
};

// The row of days keeps clear of the frame on both sides, by no less than the room between two days, so that the ring
// around today's cell stays inside.
TEST_P(WeeklyGiftsLayout, TheDaysKeepAMarginOnEitherSide) {
    Start();
    Play("open Popup7day \n wait 1");
    const Rect inside = play.Widget("Popup7day/tvHint").rect;  // as wide as the room inside the frame
    const Rect first = play.Widget("days/day1").rect;
    const Rect last = play.Widget("days/day7").rect;
    const float between = play.Widget("days/day2").rect.min.x - first.max.x;
    EXPECT_GE(first.min.x - inside.min.x, between);
    EXPECT_GE(inside.max.x - last.max.x, between);
    EXPECT_NEAR(first.min.x - inside.min.x, inside.max.x - last.max.x, 1) << "as wide on the right as on the left";
}

INSTANTIATE_TEST_SUITE_P(Windows, WeeklyGiftsLayout, testing::Values(Vec2{1280, 720}, Vec2{1600, 900}, Vec2{1024, 768}),
                         [](const auto& window) { return fmt::format("{}x{}", window.param.x, window.param.y); });

}  // namespace
}  // namespace game
