/*
 * Runs the paged home: it ties together the panels, the pager that scrolls them and the menu bar,
 * and wires the buttons to their popups. Creation starts with every panel off and the pager
 * disabled, shows the start panel alone, and a routine wakes the rest a frame later. After that a
 * switch by id moves the pager, while a page change reported by the pager is passed on to the bar.
 */
#include "home/older/pager/HomeScreenManager.h"

#include <algorithm>

#include "foundation/effects/EffectUIManager.h"
#include "foundation/player/PlayerData.h"
#include "home/older/pager/HomeScreen.h"
#include "home/older/pager/MenuBar.h"
#include "home/older/pager/SnapPager.h"
#include "online/leaderboard/PopupPvpLeaderboard.h"
#include "progression/skins/screen/PopupBuySkin.h"
#include "progression/technology/PopupTechnology.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "progression/widgets/UnitSelectBar.h"
#include "shop/cheats/PopupCheat.h"
#include "shop/gifts/PopupDailyGift.h"
#include "shop/gifts/PopupHourGifts.h"

namespace game {

void HomeScreenManager::OnCreate() {
    screens = GetNode().FindAll<HomeScreen>();
    // Ids are used as indices into this list and as page numbers, so they must run from 0 without
    // gaps or repeats.
    std::ranges::sort(screens, {}, &HomeScreen::GetID);

    Pager().SetEnabled(false);
    for (HomeScreen* screen : screens) screen->GetNode().SetActive(false);
    const bool isGiftDue = PlayerData::Instance().CanTakeDailyGift();
    SetVisible("btnDailyGift", isGiftDue);
    if (!isGiftDue) Log::Info("NodailyGift");
    OnTap("btnDailyGift", [] { PopupDailyGift::Instance().Show(); });
    OnTap("btnHourGift", [] { PopupHourGifts::Instance().Show(); });
    SetVisible("btnCheats", false);
    OnTap("btnCheats", [this] { ShowPopupCheat(); });

    Pager().pageChanged.Subscribe(*this, [this](int) { SwitchMenuBar(); });
    UnitSelectBar& upgradeTabs = Get<UnitSelectBar>("upgradeBody/tabs");
    // The handler is in place before ChangeTo() picks the first tab, so a selection raised by that
    // call is heard.
    upgradeTabs.selected.Subscribe(*this,
                                   [this](UnitType type) { Get<UpgradeInfo>("upgradeBody").ShowUnitInfo(type); });
    upgradeTabs.ChangeTo(UnitType::GOAL);
    OnTap("btnCampaign", [] { HomeScreen::ChangeToSenceSelectLevel(); });
    OnTap("btnTechnology", [] { PopupTechnology::Instance().Show(); });
    OnTap("btnSkins", [] { PopupBuySkin::Instance().ShowPopupSkin(); });
    OnTap("btnRanking", [] { PopupPvpLeaderboard::Instance().Show(); });

    // This comes last, once the panels are sorted and the pager's page changes have a listener.
    ShowScreen(kStartScreen);
}

void HomeScreenManager::OnStart() {
    EffectUIManager::Instance().AnimIn();
}

SnapPager& HomeScreenManager::Pager() const {
    return Get<SnapPager>("screenScroll");
}

MenuBar& HomeScreenManager::Bar() const {
    return Get<MenuBar>("menuBar");
}

void HomeScreenManager::ShowScreen(int id) {
    currentHomeScreenID = id;
    Pager().JumpTo(id);
    Bar().Init(id);
    // at() throws for an id that has no panel.
    screens.at(id)->GetNode().SetActive(true);
    StartRoutine(ShowAllAfterFirstFrame());
}

// The pager opens on its panel without the others sliding past, and only then lets the finger move it.
Routine HomeScreenManager::ShowAllAfterFirstFrame() {
    co_await NextFrame();
    for (HomeScreen* screen : screens) screen->GetNode().SetActive(true);
    // The jump is repeated now that all the panels are active. The id is read after the wait, so a
    // switch made during that frame is kept.
    Pager().JumpTo(currentHomeScreenID);
    Pager().SetEnabled(true);
}

void HomeScreenManager::SwitchScreen(int id) {
    // Asking for the current panel again does nothing, so its entrance is not replayed.
    if (id == currentHomeScreenID) return;
    currentHomeScreenID = id;
    Pager().MoveTo(id);
    screens.at(id)->Appear();
}

void HomeScreenManager::SwitchMenuBar() {
    // The page is read from the pager itself; the number carried by the event is dropped.
    Bar().ClickButton(Pager().Current());
}

void HomeScreenManager::OnOffButtonDailyGift() const {
    // A plain toggle of what is on screen, which does not ask whether a gift is due.
    SetVisible("btnDailyGift", !IsVisible("btnDailyGift"));
}

void HomeScreenManager::OffButtonDailyGift() const {
    SetVisible("btnDailyGift", false);
}

void HomeScreenManager::ShowPopupCheat() const {
    PopupCheat::Instance().Show();
}

}  // namespace game
