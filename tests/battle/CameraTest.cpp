/*
 * Drives the battle camera with fingers, wheel, buttons and scripts, and checks where the view
 * ends up. Input reaches the camera through the play driver or as raw presses on Input, and takes
 * effect in the following steps. ScreenMngr holds the resulting position and zoom, CameraShake
 * moves the camera's node for a while, and InputManager reports gestures as events. Positions on
 * the screen are in pixels and those of units in world units, so WorldToScreen or sTouchScale
 * stands between them.
 */
#include "battle/camera/CameraShake.h"
#include "battle/camera/InputManager.h"
#include "battle/camera/ScreenMngr.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "foundation/player/PlayerData.h"
#include "support/BattleTest.h"

namespace game {
namespace {

class BattleCamera : public BattleTest {
protected:
    static ScreenMngr& View() { return ScreenMngr::Instance(); }

    // Aims 0.6 above the unit's origin. The point is worked out at the moment of the tap, so it
    // follows both the unit and the camera.
    void TapOn(const UnitBase& unit) {
        play.Tap(Camera::Main()->WorldToScreen(unit.GetNode().WorldPosition() + Vec2{0, 0.6f}));
    }

    // A point with no unit under it, so a tap here lets go of a held one.
    static constexpr Vec2 kSky{900, 250};
};

TEST_F(BattleCamera, AfterTheIntroTheFieldFollowsTheFingerAndGlidesOn) {
    Fight(PLAYER_STATUS::PLAYING_DAILY_COMBAT);
    const float start = View().CameraX();
    EXPECT_FLOAT_EQ(start, -View().cameraLimit());

    Input& input = The<Input>();
    input.Press(kSky);
    play.Step();
    // A finger going left pulls the field with it, so the camera goes right: 20 pixels make 0.3
    // units, or 0.015 a pixel.
    input.Move(kSky - Vec2{20, 0});
    play.Step();
    EXPECT_NEAR(View().CameraX() - start, 0.3, 1e-3);

    // 18 units a second, braked by 100 a second.
    input.Release(kSky - Vec2{20, 0});
    play.Wait(0.5);
    // The brake acts before each move. At 60 frames a second the speed runs 16.33, 14.67 and so on
    // down to 1.33, ten values that sum to 88.3, and a sixtieth of that is 1.47.
    EXPECT_NEAR(View().CameraX() - start, 0.3 + 1.47, 0.02);
}

TEST_F(BattleCamera, AFingerThatComesToRestBeforeItLiftsLeavesTheFieldWhereItWasDragged) {
    Fight(PLAYER_STATUS::PLAYING_DAILY_COMBAT);
    const float start = View().CameraX();
    // The last argument lets the finger rest before it lifts, which leaves no speed to glide with.
    play.Drag(kSky, kSky - Vec2{200, 0}, true);
    const float dragged = View().CameraX();
    EXPECT_NEAR(dragged - start, 200 * View().sTouchScale, 1e-3);
    play.Wait(0.5);
    EXPECT_EQ(View().CameraX(), dragged);
}

// The camera keeps within the field, so a unit near an end is as close to the middle as the field allows.
TEST_F(BattleCamera, LookDragsTheFieldUntilTheUnitStandsInTheMiddle) {
    Fight();
    const float pixel = View().sTouchScale;
    // The last one lies beyond the camera's limit, so the limit is what can be reached.
    for (const float x : {6.0f, -3.0f, 60.0f}) {
        UnitBase& unit = Place(UnitType::SPEAR, true, x);
        unit.state = UnitState::NONE;  // stands where it was put
        Play("look SPEAR\nwait 0.5");
        const float reachable = std::clamp(unit.x, -View().cameraLimit(), View().cameraLimit());
        EXPECT_NEAR(View().CameraX(), reachable, 2 * pixel) << "a spearman at " << x;
        // Leaves the next round's spearman as the only one that can be looked at.
        WipeOut(true);
    }
    // Looking for a kind that is not on the field is an error and not a silent skip.
    EXPECT_THROW(Play("look GIANT"), PlayError);
    EXPECT_THROW(Play("look DRAGON"), PlayError);
}

TEST_F(BattleCamera, ZoomingKeepsToItsRangeAndToTheField) {
    Fight();
    Input& input = The<Input>();
    input.Press(kSky, 1);
    input.Press(kSky + Vec2{100, 0}, 2);
    play.Step();
    input.Move(kSky + Vec2{50, 0}, 2);
    play.Step();
    // The fingers come 50 pixels closer, which adds 1.5 to the zoom, 0.03 a pixel. A larger value
    // shows more of the field.
    EXPECT_FLOAT_EQ(View().Zoom(), 5.4f + 1.5f);
    input.Release(kSky, 1);
    input.Release(kSky, 2);
    play.Step(2);

    play.Wheel(-20);
    EXPECT_EQ(View().Zoom(), ScreenMngr::CAMERA_MAX_ZOOM);
    // At the widest zoom the view ends at the left end of the field, so nothing beyond it shows.
    EXPECT_NEAR(Camera::Main()->VisibleArea().min.x, -22.6, 1e-3);
    View().SubSize();
    play.Wait(2);
    EXPECT_NEAR(View().Zoom(), 5.38, 0.02);
    View().PlusSize();
    play.Wait(2);
    EXPECT_TRUE(View().IsZoomedOut());
}

TEST_F(BattleCamera, APressHoldsAndReleasesOnlyLivePlayerUnits) {
    Fight();
    UnitBase& own = Place(UnitType::SWORD, false, -8);
    TapOn(own);
    play.Wait(0.5);
    EXPECT_EQ(own.state, UnitState::NONE);
    play.Tap(kSky);
    // Letting go sends the unit back to its place in the ranks.
    EXPECT_EQ(own.state, UnitState::FORMATION);

    TapOn(own);
    // Dies between two taps while held. Neither holding nor releasing may overwrite DEAD, or the
    // fallen unit would act again.
    own.Kill(Game().enemyGoal, false, false);
    TapOn(own);
    EXPECT_EQ(own.state, UnitState::DEAD);

    UnitBase& foe = Place(UnitType::SWORD, true, -6);
    // A state that neither a hold nor a release sets, so any effect on the foe would show.
    foe.state = UnitState::CHEER;
    TapOn(foe);
    play.Tap(kSky);
    EXPECT_EQ(foe.state, UnitState::CHEER);
}

TEST_F(BattleCamera, OverlappingShakesEndAtRestAndTheLockForbidsThem) {
    Fight();
    PlayerData::Instance().SetLockVibrate(0);
    const Node& camera = Camera::Main()->GetNode();
    const Vec2 rest = camera.WorldPosition();
    CameraShake::Instance().Vibrate(1, 0.5f);
    play.Step(5);
    EXPECT_NE(camera.WorldPosition(), rest);
    // Starts while the camera is off its place. If the second shake took that point for rest, the
    // camera would stay shifted afterwards.
    CameraShake::Instance().Vibrate(1, 0.5f);
    play.Wait(0.6);
    EXPECT_EQ(camera.WorldPosition(), rest);

    PlayerData::Instance().SetLockVibrate(1);
    CameraShake::Instance().Vibrate(1, 0.5f);
    play.Step(5);
    EXPECT_EQ(camera.WorldPosition(), rest);
}

TEST_F(BattleCamera, PressesOnTheHudAreToldApartAndDoNotPan) {
    Fight();
    std::string heard;
    InputManager& input = InputManager::Instance();
    input.OnTouch.Subscribe(input, [&](Vec2) { heard += "touch "; });
    input.OnTap.Subscribe(input, [&](Vec2) { heard += "tap "; });
    input.OnStartDrag.Subscribe(input, [&](Vec2) { heard += "drag "; });
    input.OnFinishDrag.Subscribe(input, [&](Vec2) { heard += "drop "; });
    const Vec2 button = play.Widget("btnSwicth").rect.Centre();
    const float start = View().CameraX();
    play.Tap(kSky);
    play.Tap(button);
    play.Drag(button, button - Vec2{60, 200});
    // Three gestures give two touches but one tap, and one drag with its drop.
    EXPECT_EQ(heard, "touch tap touch drag drop ");
    // At 0.015 units a pixel, a pan by the 60 pixels would have shown as 0.9.
    EXPECT_EQ(View().CameraX(), start);
}

}  // namespace
}  // namespace game
