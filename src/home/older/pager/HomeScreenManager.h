#pragma once

#include <vector>

#include "foundation/SingletonView.h"

namespace game {

class HomeScreen;
class MenuBar;
class SnapPager;

// The paged home: full-screen panels side by side that the player swipes through or reaches from the tab bar under
// them. It opens on the battle panel.
class HomeScreenManager : public SingletonView<HomeScreenManager> {
public:
    static constexpr int kStartScreen = 2;

    int currentHomeScreenID = 0;

    void OnCreate() override;
    void OnStart() override;

    void ShowScreen(int id);
    void SwitchScreen(int id);
    // The pager settled on another panel.
    void SwitchMenuBar();
    void ShowPopupCheat() const;
    void OnOffButtonDailyGift() const;
    void OffButtonDailyGift() const;

    SnapPager& Pager() const;
    MenuBar& Bar() const;
    const std::vector<HomeScreen*>& Screens() const { return screens; }

private:
    Routine ShowAllAfterFirstFrame();

    std::vector<HomeScreen*> screens;  // by panel id
};

}  // namespace game
