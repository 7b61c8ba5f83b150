/*
 * Checks FindClearPlace, which shifts or shrinks a board so that it covers none of the taken
 * rectangles and stays on the screen, or returns nothing when it can't.
 */
#include <gtest/gtest.h>

#include "battle_ui/hud/ClearPlace.h"

namespace game {
namespace {

// A board of 720 by 180 held at 200 above the middle of a square canvas, whose top 236 are the panels'.
const Rect kHome{{-360, 110}, {360, 290}};
constexpr Vec2 kOrigin{0, 200};
const Rect kScreen{{-936, -936}, {936, 700}};

TEST(ClearPlaceTest, StaysBesideAboveOrSmallerAsTheStatueLeavesRoom) {
    // The expected shifts are edge to edge. For the statue from -100 to 300, the board's right
    // edge goes from 360 to -100, a shift of -460; to the right it would end at 1020, past 936.
    // The tall statue leaves 936 - 300 = 636 beside it: 720 * 0.85 = 612 fits, and its half, 306,
    // gives -300 - 306 = -606.
    const struct {
        const char* what;
        std::vector<Rect> taken;
        Vec2 now;
        ClearPlace place;
    } cases[]{
        {"nothing in the way", {}, {0, 0}, {{0, 0}, 1}},
        {"a statue right of the middle: slid left", {{{-100, -300}, {300, 500}}}, {0, 0}, {{-460, 0}, 1}},
        {"room on both sides: the side that it stands on", {{{-50, -300}, {50, 500}}}, {300, 0}, {{410, 0}, 1}},
        {"a wide, low statue: raised onto it", {{{-700, -300}, {700, 400}}}, {0, 0}, {{0, 290}, 1}},
        {"a bar over a figure: raised above both",
         {{{-300, -300}, {300, 420}},
          {{-700, 440}, {700, 480}},
          {{-920, -300}, {-320, 420}},
          {{320, -300}, {920, 420}}},
         {0, 0},
         {{0, 370}, 1}},
        {"a tall statue: shrunk beside it", {{{-300, -300}, {300, 600}}}, {0, 0}, {{-606, 0}, 0.85f}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // The last argument is the present shift, which decides between two sides that are equally
        // good.
        const std::optional<ClearPlace> place = FindClearPlace(kHome, kOrigin, {test.taken, kScreen, 0.6f}, test.now);
        ASSERT_TRUE(place);
        EXPECT_NEAR(place->shift.x, test.place.shift.x, 0.01f);
        EXPECT_NEAR(place->shift.y, test.place.shift.y, 0.01f);
        EXPECT_NEAR(place->scale, test.place.scale, 0.001f);
    }
}

TEST(ClearPlaceTest, NeverSettlesOverWhatItMustLeaveInSight) {
    const Rect everywhere{{-1000, -1000}, {1000, 1000}};
    // The taken rectangle contains the whole screen, so even the smallest scale has nowhere to go.
    EXPECT_FALSE(FindClearPlace(kHome, kOrigin, {{everywhere}, kScreen, 0.6f}, {0, 0}));
    // A panel that may not shrink finds no room where only a smaller one would.
    EXPECT_FALSE(FindClearPlace(kHome, kOrigin, {{{{-300, -300}, {300, 600}}}, kScreen, 1}, {0, 0}));
}

}  // namespace
}  // namespace game
