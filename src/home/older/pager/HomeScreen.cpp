/*
 * Moves one home panel by tweening the x, alpha and scale of its content node. The moves share one
 * task, so starting one stops the last, and those that slide or pop in set their starting values
 * outright, whatever state an interrupted move left behind.
 */
#include "home/older/pager/HomeScreen.h"

#include "foundation/Const.h"

namespace game {
namespace {

constexpr float kMoveSeconds = 0.3f;
constexpr float kSlidePixels = 240;
constexpr float kAppearScale = 0.92f;
constexpr float kDisabledAlpha = 0.45f;

}  // namespace

// Each move first calls off the one before, as a new trigger does.
void HomeScreen::Slide(float fromX, float toX, float fromAlpha, float toAlpha) {
    Node& content = Content();
    move_.Stop();
    content.position.x = fromX;
    content.alpha = fromAlpha;
    content.scale = Vec2{1};
    move_ = Tween(*this, kMoveSeconds, Timing::Real).MoveXTo(content, toX).FadeTo(content, toAlpha);
}

void HomeScreen::FadeIn(bool isFromLeft) {
    // From the left the content runs from x = -240 to 0 while its alpha goes from 0 to 1.
    Slide(isFromLeft ? -kSlidePixels : kSlidePixels, 0, 0, 1);
}

void HomeScreen::FadeOut(bool isToLeft) {
    Slide(0, isToLeft ? -kSlidePixels : kSlidePixels, 1, 0);
}

void HomeScreen::Appear() {
    Node& content = Content();
    move_.Stop();
    content.position.x = 0;
    content.alpha = 1;
    content.scale = Vec2{kAppearScale};
    move_ = Tween(*this, kMoveSeconds, Timing::Real).ScaleTo(content, 1).Eased(Ease::OutBack);
}

void HomeScreen::GetDisabled() {
    move_.Stop();
    // Only the alpha is tweened, from wherever it stands; position and scale stay as they are.
    move_ = Tween(*this, kMoveSeconds, Timing::Real).FadeTo(Content(), kDisabledAlpha);
}

void HomeScreen::GetEnabled() {
    move_.Stop();
    // A slide or pop may have been cut short, so place and size are put right at once and only the
    // alpha is eased back.
    Content().position.x = 0;
    Content().scale = Vec2{1};
    move_ = Tween(*this, kMoveSeconds, Timing::Real).FadeTo(Content(), 1);
}

void HomeScreen::ChangeToSenceSelectLevel() {
    LoadScene(Const::SCENE_SELECT_CHAPTER);
}

}  // namespace game
