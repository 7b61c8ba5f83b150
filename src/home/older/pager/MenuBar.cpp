/*
 * Runs the tab bar under the paged home. A tap on a tab that is not yet selected goes to the bar,
 * which puts the other tabs back to normal, selects the tapped one, moves the marker and has
 * HomeScreenManager switch the panel. The bar finds a tab by its index in a list sorted by id, so
 * the ids have to run from 0 without gaps or repeats.
 */
#include "home/older/pager/MenuBar.h"

#include <algorithm>

#include "engine/ui/Widgets.h"
#include "foundation/sound/SoundManager.h"
#include "home/older/pager/HomeScreenManager.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "progression/widgets/UnitSelectBar.h"

namespace game {
namespace {

constexpr float kPoseSeconds = 0.18f;
constexpr float kSelectedScale = 1.12f;
constexpr float kSelectedRise = 14;
constexpr float kMarkerRise = 104;  // above the tab, pointing down at it

}  // namespace

void MenuTabButton::OnCreate() {
    OnTap("", [this] { GetClicked(); });
}

void MenuTabButton::GetClicked() {
    if (isSelected) return;
    if (MenuBar* bar = MenuBar::Existing()) bar->ClickButton(id);
    if (id != kUpgradeTab) return;
    // The upgrade panel always opens on the statue.
    HomeScreenManager& home = HomeScreenManager::Instance();
    home.Get<UpgradeInfo>("upgradeBody").ShowUnitInfo(UnitType::GOAL);
    home.Get<UnitSelectBar>("upgradeBody/tabs").ChangeTo(UnitType::GOAL);
}

void MenuTabButton::GetSelected() {
    isSelected = true;
    Pose(true);
}

void MenuTabButton::GetBackToNormal() {
    // A tab already at rest is left alone, so resetting the whole bar does not restart its tween.
    if (!isSelected) return;
    isSelected = false;
    Pose(false);
}

void MenuTabButton::Pose(bool selected) {
    SetSprite("", selected ? "ui/tab_selected" : "ui/tab");
    SetVisible("label", selected);
    Node& face = Child("face");
    // An earlier pose may still be running; left alone, it would pull the same face towards the
    // other state.
    pose_.Stop();
    pose_ = Tween(*this, kPoseSeconds, Timing::Real)
                .ScaleTo(face, selected ? kSelectedScale : 1)
                .MoveYTo(face, selected ? kSelectedRise : 0);
}

MenuBar* MenuBar::Existing() {
    const std::vector<MenuBar*> bars = World::Current().Scene().FindAll<MenuBar>();
    return bars.empty() ? nullptr : bars.front();
}

void MenuBar::OnCreate() {
    buttons = GetNode().FindAll<MenuTabButton>();
    std::ranges::sort(buttons, {}, &MenuTabButton::GetButtonID);
}

void MenuBar::Init(int id) {
    // Resetting all tabs first leaves exactly one selected. An id outside the list makes at()
    // throw, by which time the old selection is gone.
    for (MenuTabButton* button : buttons) button->GetBackToNormal();
    buttons.at(id)->GetSelected();
    ShowArrows(id);
}

// The first tap on the starting tab still runs, since Init leaves no tab as the active one.
void MenuBar::ClickButton(int id) {
    if (id < 0 || id >= std::ssize(buttons) || buttons[id] == currentActiveButton) return;
    for (MenuTabButton* button : buttons) {
        if (button->GetButtonID() != id) {
            button->GetBackToNormal();
            continue;
        }
        currentActiveButton = button;
        button->GetSelected();
        ShowArrows(id);
        SoundManager::Instance().PlaySfxRewind(switchClip);
        HomeScreenManager::Instance().SwitchScreen(id);
    }
}

void MenuBar::ShowArrows(int id) {
    // With five tabs, id 0 hides the left arrow and id 4 the right one.
    SetVisible("leftArrow", id != 0);
    SetVisible("rightArrow", id != std::ssize(buttons) - 1);
    SetVisible("arrows", false);
    marker_.Stop();
    // The tab's position is read when the delay ends, not when it starts. A newer call stops the
    // pending one, so the marker appears only for the latest tab.
    marker_ = Delay(kMarkerDelaySeconds, [this, id] {
        Widget& marker = Get<Widget>("arrows");
        marker.SetVisible(true);
        marker.SetCanvasPosition(buttons.at(id)->Get<Widget>("").CanvasPosition() + Vec2{0, kMarkerRise});
    });
}

}  // namespace game
