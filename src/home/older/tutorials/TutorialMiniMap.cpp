/*
 * Runs a two-panel popup that stays hidden until Begin shows it and reports the lesson's start.
 * The OK tap only swaps the panels; the go tap moves the camera, reports completion and destroys
 * the popup with both its buttons.
 */
#include "home/older/tutorials/TutorialMiniMap.h"

#include "battle/camera/ScreenMngr.h"

namespace game {
namespace {

constexpr char kTitle[] = "MINI MAP";
constexpr char kContent[] = "You can quickly navigate your war on the mini map!";

}  // namespace

void TutorialMiniMap::OnCreate() {
    OnTap("popup/objectStept1/btnOk", [this] { HandleOkButtonInStep1(); });
    OnTap("popup/objectStept2/btnGo", [this] { Step2(); });
    SetVisible("popup", false);
}

void TutorialMiniMap::Begin() {
    SetVisible("popup", true);
    SetVisible("popup/objectStept1", true);
    SetVisible("popup/objectStept2", false);
    SetPlainText("popup/tmpTitle", kTitle);
    SetPlainText("popup/content", kContent);
    SetFlag("unlockTut4", 1);
    BeginReport(TutorialName::TutMiniMap);
}

void TutorialMiniMap::HandleOkButtonInStep1() {
    SetVisible("popup/objectStept1", false);
    SetVisible("popup/objectStept2", true);
}

void TutorialMiniMap::Step2() {
    ScreenMngr& camera = ScreenMngr::Instance();
    const float limit = camera.cameraLimit();
    // The slider's 0 to 1 is stretched over -limit to +limit, so 0.906 gives 0.812 of the limit:
    // with a limit of 50 the camera goes to 40.6.
    camera.MoveToAPoint(-limit + kSliderValue * 2 * limit);
    CompleteReport(TutorialName::TutMiniMap);
    Child("popup").Destroy();
}

}  // namespace game
