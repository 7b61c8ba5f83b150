/*
 * A tap changes nothing by itself: it is passed to onChosen, and the tab's face and isSelected
 * follow only when the owner calls OnSelect or OnDeselect, which lets the owner turn a choice
 * down.
 */
#include "home/chapters/DifficultBar.h"

namespace game {
namespace {

constexpr char kNormalFace[] = "ui/tab";
constexpr char kSelectedFace[] = "ui/tab_selected";

}  // namespace

void DifficultBar::OnCreate() {
    OnTap("", [this] { Select(); });
}

void DifficultBar::Select() const {
    if (!isSelected) Call(onChosen);
}

void DifficultBar::OnSelect() {
    isSelected = true;
    SetSprite("", kSelectedFace);
}

void DifficultBar::OnDeselect() {
    isSelected = false;
    SetSprite("", kNormalFace);
}

void DifficultBar::SetActive(bool value) {
    SetEnabled("", value);
    GetNode().alpha = value ? 1 : kLockedAlpha;
}

}  // namespace game
