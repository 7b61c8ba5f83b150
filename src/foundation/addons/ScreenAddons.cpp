/*
 * Corrects the camera and chosen widgets on very tall screens. Both components measure the screen
 * once, in OnCreate, so a later change of its size has no effect on them.
 */
#include "foundation/addons/ScreenAddons.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

constexpr float kTallScreen = 2;

}  // namespace

void CameraAuto::Configure(const Config& fields) {
    fields.ReadOptional("referHeight", referHeight);
    fields.ReadOptional("referWidth", referWidth);
}

void CameraAuto::OnCreate() {
    const Vec2 screen = The<Screen>().size;
    const float ratio = referWidth / referHeight;
    const float ratio1 = screen.x / screen.y;
    if (ratio1 >= 1 / kTallScreen) return;
    // On a 1000 by 2500 screen ratio1 is 0.4 and the reference ratio 0.5, so the view takes 0.4 /
    // 0.5 = 0.8 of the height, centred, with a band of 0.1 above and below.
    GetNode().Get<Camera>().viewport = Rect::Around(Vec2{0.5f}, {1, ratio1 / ratio});
}

void ResponsiveUI::OnCreate() {
    const Vec2 screen = The<Screen>().size;
    // The fraction is dropped, so 1.9 becomes 1 and 2.4 becomes 2; against a whole threshold of 2
    // the comparison comes out the same.
    ratioScreen = TruncateToInt(screen.y / screen.x);
    normalAnchor = GetNode().position;
}

void ResponsiveUI::OnStart() {
    if (static_cast<float>(ratioScreen) >= kTallScreen) GetNode().position = normalAnchor + anchor;
}

}  // namespace game
