/*
 * Plays the older level map: its flags and stars, the camera that travels to the level to play,
 * and the popups that freeze the map and give it back. Flags are indexed from zero, so a highest
 * level of 4 makes flag 4, named Level 5, the one to play. Whatever stops the map must block the
 * camera and the flags together, and most checks here look at both ends of that lock. The second
 * fixture feeds the camera touch and scroll input a frame at a time to pin down its motion.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/popups/PopupManager.h"
#include "home/older/map/MapCamera.h"
#include "home/older/map/PopupLevelProgress.h"
#include "home/older/map/SelecLevelManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

// Opens the map at a given progress and reaches its flags and camera through the SelecLevelManager
// singleton.
class OlderLevelMapTest : public GameTest {
protected:
    // The level is saved before Start. The default of three seconds outlasts the opening move,
    // while a shorter wait catches the map still blocked.
    void Open(int highestLevel, double seconds = 3) {
        Saved().SetInt("highest_level", highestLevel);
        Start();
        Play("open SelectLevelLanscape");
        play.Wait(seconds);
    }

    static SelecLevelManager& Map() { return SelecLevelManager::Instance(); }
    static ScrollHoriizontal& Camera() { return Map().Camera(); }
    static float FlagX(int index) { return Map().Flag(index).GetNode().position.x; }

    // Turns a flag's place on the map into a screen point for tapping, one unit above its foot. It
    // depends on where the camera stands, so it must be asked for anew after each move.
    static Vec2 OnScreen(int flag) {
        const Vec2 foot = Map().Flag(flag).GetNode().WorldPosition();
        return Camera().MainCamera().WorldToScreen(foot + Vec2{0, 1});
    }

    // An inactive star is reported as "hidden", which keeps it apart from a star that is shown but
    // empty.
    std::string StarSprite(int flag, int star) {
        const Node& image = Map().Flag(flag).GetNode().Child(fmt::format("star{}", star));
        return image.IsActive() ? image.Get<SpriteRenderer>().sprite->name : "hidden";
    }
};

TEST_F(OlderLevelMapTest, ANewPlayerWaitsTwoSecondsAndThenHasTheMap) {
    // One and a half seconds falls inside the opening wait of two; the further second below passes
    // its end.
    Open(0, 1.5);
    const float start = Camera().Position();
    Play("expect blocked buttonHome");
    EXPECT_TRUE(Camera().block);
    EXPECT_FALSE(Map().Flag(0).canClick);

    play.Wait(1);
    Play("expect shown buttonHome\nexpect hidden blockMask\nexpect hidden NewLevelButton");
    EXPECT_FALSE(Camera().block);
    EXPECT_TRUE(Map().Flag(0).canClick);
    // For a new player the level to play is the first flag, so the camera has no way to travel and
    // the home button simply comes free.
    EXPECT_EQ(Camera().Position(), start);
    EXPECT_EQ(Map().highestBtn, &Map().Flag(0));
}

TEST_F(OlderLevelMapTest, TheMapOpensOnTheLevelToPlayAndThenLetsGo) {
    Open(4);
    for (int flag = 0; flag < Map().FlagCount(); ++flag) {
        // With highest level 4, flags 0 to 3 are won, 4 is to play, the last is the end and the
        // rest are plain.
        const TypeButton expected = flag < 4                        ? TypeButton::Won
                                    : flag == 4                     ? TypeButton::Playing
                                    : flag == Map().FlagCount() - 1 ? TypeButton::End
                                                                    : TypeButton::None;
        EXPECT_EQ(Map().Flag(flag).typeButton, expected) << flag;
    }
    EXPECT_FLOAT_EQ(Camera().Position(), FlagX(4));
    EXPECT_FALSE(Camera().block);
    Play(R"(expect hidden blockMask
            expect shown buttonHome
            expect text tvCampaign == "Level 5")");

    // Every later move ends the same way.
    Play("drag 900 360 200 360\nwait 2\ntap NewLevelButton\nwait 2\nexpect hidden blockMask");
    // After the map is dragged away, NewLevelButton brings the camera back to the same spot and
    // must release the block as the opening move did.
    EXPECT_FLOAT_EQ(Camera().Position(), FlagX(4));
    EXPECT_FALSE(Camera().block);
}

// A saved level of 25 lies beyond the last index. The last flag then becomes the one to play
// instead of an index out of range.
TEST_F(OlderLevelMapTest, PastTheLastFlagTheLastOneIsToPlay) {
    Open(25);
    const int last = Map().FlagCount() - 1;
    EXPECT_EQ(Map().Flag(last).typeButton, TypeButton::Playing);
    EXPECT_EQ(Map().highestBtn, &Map().Flag(last));
    // The camera stops at its limit here, not at the flag's own x as in the other openings.
    EXPECT_FLOAT_EQ(Camera().Position(), Camera().cameraLimit()) << "the move stops at the end of the map";
    Play("expect hidden NewLevelButton");
}

TEST_F(OlderLevelMapTest, StarsShowTheDifficultiesWon) {
    // The key ends with the flag's index and the difficulty. Flag 1 thus has its star 2 by this
    // key and its star 0 by lying below the highest level, while star 1 between them stays empty.
    Saved().SetInt("PASS_LEVEL_1_2", 1);
    Saved().SetInt("PASS_LEVEL_17_0", 1);
    Open(3);
    EXPECT_EQ(StarSprite(1, 0), "icons/star");
    EXPECT_EQ(StarSprite(1, 1), "icons/star_empty");
    EXPECT_EQ(StarSprite(1, 2), "icons/star");
    EXPECT_EQ(StarSprite(3, 0), "icons/star_empty") << "the level to play";
    EXPECT_EQ(StarSprite(4, 0), "hidden");

    // Flag 17 is the last one and still the one to play at level 18, so its star can only come
    // from the saved key.
    Open(18);
    EXPECT_EQ(StarSprite(17, 0), "icons/star") << "the final flag counts its own win";
}

TEST_F(OlderLevelMapTest, ATappedFlagNamesItsLevelAndAFrozenMapTakesNoTaps) {
    Open(4);
    // Flag 5 lies past the level to play, so tapping it opens nothing.
    play.Tap(OnScreen(5));
    Play("expect hidden mask");
    play.Tap(OnScreen(3));
    Play(R"(expect shown mask
            expect text mask/tvLevel == "Level 4")");
    // tempLevel keeps the zero-based index, one less than the number in the title.
    EXPECT_EQ(Map().tempLevel, 3);
    Play("tap mask\nexpect hidden mask");

    // The same tap on flag 4 is made twice, before and after the map is released, so the lock
    // alone explains the difference.
    Map().HandleNoClick();
    play.Tap(OnScreen(4));
    Play("expect hidden mask");
    Map().HandleCanClick();
    play.Tap(OnScreen(4));
    Play("expect shown mask");
}

TEST_F(OlderLevelMapTest, MilestoneChestsOpenWithTheLevelsAndTheLastWithTheWholeMap) {
    // Chest 2 is marked as already received, so it must not be ready although its level has been
    // passed.
    Saved().SetInt("RECEIVED_CHEST_LEVEL_2", 1);
    Open(9);
    Play("tap btnProgress\nwait 1");
    EXPECT_TRUE(Camera().block) << "the map waits under the popup";
    std::map<int, bool> ready;
    for (const ItemChest* chest : PopupLevelProgress::Instance().GetNode().FindAll<ItemChest>())
        ready[chest->levelUnlock] = chest->isRewarded;
    // At level 9 the chests of 5 and 8 are ready; 2 has been taken, and 11, 14 and 17 are still
    // ahead.
    EXPECT_EQ(ready, (std::map<int, bool>{{2, false}, {5, true}, {8, true}, {11, false}, {14, false}, {17, false}}));
    Play(R"(expect text tvProgress == "10/18"
            tap chest5/btnChest)");
    EXPECT_EQ(PopupLevelProgress::Instance().currentChestLevel, 5);
    Play("tap btnClose\nwait 1");
    EXPECT_FALSE(Camera().block);

    // With complete_all_level set, the chest of 17 is ready even at level 2. Chest 2 was received
    // earlier in this test and stays taken.
    Saved().SetInt("complete_all_level", 1);
    Open(2);
    Play("tap btnProgress\nwait 1\nexpect text tvProgress == \"4/18\"");
    for (const ItemChest* chest : PopupLevelProgress::Instance().GetNode().FindAll<ItemChest>())
        EXPECT_EQ(chest->isRewarded, chest->levelUnlock == 17) << chest->levelUnlock;
}

TEST_F(OlderLevelMapTest, ATutorialLockLeavesOnlyTheLevelToPlay) {
    Open(2);
    Map().ShowTutSkin();
    // One frame is run so that the lock is in force before the flags are read.
    play.Step();
    // The lock marks the level to play with isBlock and makes the other flags unclickable; a tap
    // on the mask undoes both.
    EXPECT_TRUE(Map().Flag(2).isBlock);
    EXPECT_FALSE(Map().Flag(1).canClick);
    Play("expect blocked buttonHome");
    Play("tap maskTutUpgrade");
    EXPECT_FALSE(Map().Flag(2).isBlock);
    EXPECT_TRUE(Map().Flag(1).canClick);
    Play("expect shown buttonHome");
}

TEST_F(OlderLevelMapTest, PopupsOverTheMapHoldItAndGiveItBack) {
    Open(4);
    // The first two popups are opened by name, the others by their buttons on the map. Every one
    // must hold the camera and the flags, and hand both back when it closes.
    const std::pair<const char*, const char*> ways[] = {{"open", "PopupBuySkin"},  {"open", "PopupPvpLeaderboard"},
                                                        {"tap", "btnProgress"},    {"tap", "btnWeekly"},
                                                        {"tap", "btnAchievement"}, {"tap", "btnLuckyWheel"}};
    for (const auto& [command, popup] : ways) {
        Play(fmt::format("{} {}\nwait 3", command, popup));
        EXPECT_TRUE(Camera().block) << popup;
        EXPECT_FALSE(Map().Flag(4).canClick) << popup;
        PopupManager::Instance().CloseAllPopup();
        play.Wait(1);
        EXPECT_FALSE(Camera().block) << popup;
        EXPECT_TRUE(Map().Flag(4).canClick) << popup;
    }
}

TEST_F(OlderLevelMapTest, TheMatchConfirmationGivesTheMapBackWithoutItsMask) {
    Open(4);
    // Brings up the level mask for flag 4, which must not remain once the popup above it has
    // closed.
    Map().ShowPopupConfirm(4, 0);
    Map().HandleNoClick();
    Play("open PopupConfirm\nwait 1");
    PopupManager::Instance().CloseAllPopup();
    Play("wait 1\nexpect hidden mask\nexpect shown NewLevelButton");
    EXPECT_FALSE(Camera().block);
}

// Pack 2 is already bought, so the starter button is hidden, while pack 1 still has its offer.
TEST_F(OlderLevelMapTest, ThePacksAreOfferedUntilEachIsTaken) {
    Saved().SetInt("BOUGHT_PACK_2", 1);
    Open(4);
    Play("expect shown infinityPackButton\nexpect hidden starterPackButton");
    Play("tap infinityPackButton\nuntil popup PopupLimitedPack");
    // The purchase is written while the popup is open; after it closes, the map must have looked
    // at the save again.
    Saved().SetInt("BOUGHT_PACK_1", 1);
    PopupManager::Instance().CloseAllPopup();
    Play("wait 1\nexpect hidden infinityPackButton");
}

// The map's camera, fed frame by frame.
class MapCameraTest : public OlderLevelMapTest {
protected:
    // Level 4 leaves the camera at flag 4, with room to move either way.
    void SetUp() override { Open(4); }

    // A finger that moves the view by `units` in one frame, and lets go.
    void Flick(float units) {
        const Vec2 from{640, 150};  // the sky, clear of the flags
        // Units become pixels through the touch scale. The sign is turned because a finger going
        // left moves the view right, so positive units raise the camera's position.
        const Vec2 to = from - Vec2{units / Camera().sTouchScale, 0};
        The<Input>().Press(from);
        // Each input gets a frame of its own, so the whole movement falls within one frame and
        // sets the release speed.
        play.Step();
        The<Input>().Move(to);
        play.Step();
        The<Input>().Release(to);
        play.Step();
    }
};

TEST_F(MapCameraTest, ADragGlidesOnAndSlowsByAHundredUnitsASecond) {
    const float start = Camera().Position();
    Flick(0.5f);
    const float released = Camera().Position();
    // Half a unit in a frame of a sixtieth of a second is 30 units a second. The release frame
    // first loses 100 times the frame time from that speed and then moves, which adds 0.5 less 100
    // times the frame time squared.
    EXPECT_NEAR(released - start, 0.5f + 0.5f - 100 * kFrameSeconds * kFrameSeconds, 1e-3)
        << "the release frame glides";
    play.Wait(0.28);
    const float glided = Camera().Position();
    play.Wait(1);
    EXPECT_EQ(Camera().Position(), glided) << "30 units a second are gone in 0.3 s";
    // Stopping from speed 30 at 100 a second takes 30 * 30 / 200 = 4.5 units. The tolerance covers
    // the difference between whole frames and the smooth formula.
    EXPECT_NEAR(glided - start, 0.5f + 30 * 30 / 200.0f, 0.3f);
}

TEST_F(MapCameraTest, TheZoomKeepsToItsRangeAndAPinchStopsTheGlide) {
    // Twenty notches are meant to overshoot either end. Scrolling down zooms out to the larger
    // half height, scrolling up zooms in to the smaller one.
    for (const float notches : {-20.0f, 20.0f}) {
        The<Input>().Scroll(notches);
        play.Step(2);
        EXPECT_FLOAT_EQ(Camera().Zoom(), notches < 0 ? MapCamera::CAMERA_MAX_ZOOM : MapCamera::CAMERA_MIN_ZOOM);
        EXPECT_FLOAT_EQ(Camera().MainCamera().halfHeight, Camera().Zoom());
    }

    Flick(0.5f);
    const float gliding = Camera().Position();
    // The numbers 1 and 2 tell the fingers apart. Their midpoint stays at x = 650 throughout, so
    // the pinch itself gives no reason for the map to shift.
    The<Input>().Press({600, 360}, 1);
    The<Input>().Press({700, 360}, 2);
    play.Step();
    The<Input>().Move({640, 360}, 1);
    The<Input>().Move({660, 360}, 2);
    play.Step();
    EXPECT_FLOAT_EQ(Camera().Position(), gliding);
    // The gap shrinks from 100 pixels to 20, so 80 * 0.03 = 2.4 is added to the smallest zoom,
    // where the scrolling above had left the camera.
    EXPECT_FLOAT_EQ(Camera().Zoom(), MapCamera::CAMERA_MIN_ZOOM + 80 * 0.03f) << "fingers together zoom out";
    The<Input>().Release({640, 360}, 1);
    The<Input>().Release({660, 360}, 2);
    play.Wait(1);
    // The glide that the pinch stopped must not resume once both fingers are lifted.
    EXPECT_FLOAT_EQ(Camera().Position(), gliding);
}

TEST_F(MapCameraTest, ABlockedCameraReportsNoMoveAndAStoppedClockDividesNothing) {
    int reports = 0;
    // Counts the moves that the camera reports, first while blocked and then while free.
    Camera().changeAmount.Subscribe(Camera(), [&reports](float) { ++reports; });
    Camera().block = true;
    Flick(2);
    play.Wait(1);
    EXPECT_EQ(reports, 0);
    EXPECT_FLOAT_EQ(Camera().Position(), FlagX(4));

    Camera().block = false;
    // A stopped clock makes the frame time zero, and a speed taken as distance over time would be
    // infinite or not a number. The drag itself must still move the map by its one unit.
    SetTimeScale(0);
    Flick(1);
    play.Step(3);
    EXPECT_TRUE(std::isfinite(Camera().Position()));
    EXPECT_NEAR(Camera().Position(), FlagX(4) + 1, 1e-3) << "the finger still moves the map, and nothing glides";
    EXPECT_GT(reports, 0);
}

TEST_F(MapCameraTest, TheViewStaysOnTheMap) {
    for (const float units : {-2.0f, 2.0f}) {
        // Forty flicks of two units ask for at least 80 units, so the camera is pressed firmly
        // against the edge.
        for (int flick = 0; flick < 40; ++flick) Flick(units);
        play.Wait(1);
        const Rect seen = Camera().MainCamera().VisibleArea();
        // The edge of the visible area is compared, not the camera's centre, because it is the
        // view that must end with the map.
        const float edge = units < 0 ? seen.min.x : seen.max.x;
        const float mapEdge = units < 0 ? -ScrollHoriizontal::kLeftReach
                                        : FlagX(Map().FlagCount() - 1) + ScrollHoriizontal::kPastLastFlag;
        EXPECT_NEAR(edge, mapEdge, 1e-3) << units;
    }
}

}  // namespace
}  // namespace game
