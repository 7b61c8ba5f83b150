#pragma once

#include <string>
#include <vector>

#include "foundation/SingletonView.h"
#include "home/older/map/ButtonSelectLevel.h"

namespace game {

class ScrollHoriizontal;

// The older landscape level map: one flag for each story level along a map that pans sideways, the wallet, the way
// home, the level progress with its milestone chests, and the masks of the menu tutorials. It keeps its progress in
// the count of story levels cleared and in its own saved flags.
class SelecLevelManager : public SingletonView<SelecLevelManager> {
public:
    static constexpr int kLastNewLevel = 18;       // the "new level" sign stands while fewer levels are cleared
    static constexpr float kHomeDelaySeconds = 2;  // a new player's first look at the map
    static constexpr float kMoveSeconds = 1;

    ButtonSelectLevel* highestBtn = nullptr;  // the flag of the level to play
    std::string scene;
    int tempLevel = 0;  // the flag tapped last
    bool isShowProgress = false;
    bool isShowTutSkin = false;
    bool isShowTutUpgrade = false;

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    int FlagCount() const { return static_cast<int>(lsButtonSelecLevel.size()); }
    ButtonSelectLevel& Flag(int index) const { return *lsButtonSelecLevel.at(index); }
    ScrollHoriizontal& Camera() const { return *scrollHoriizontal; }

    // The scene's buttons.
    void OnDailyClick();
    void OpenHourGift();
    void ShowPopup7day();
    void ShowPopupAchivement();
    void ShowLuckySpin();
    void OnShopClick(float valueIndex);
    void ResetOfferPack() const;
    static void OnlimitedPackClick();
    static void OnlimitedStarterPackClick();
    void OnProgressClick();
    void BackToHome();
    void ShowPopupConfirm(int param, int tut);
    void HideSpecial();
    void ShowTutUpgrade() { ShowTutorialMask(0); }
    void ShowTutSkin() { ShowTutorialMask(1); }
    void HideTutorialMask();

    // Freezes the map while a popup is over it, and gives it back.
    void HandleNoClick();
    void HandleCanClick();
    // Only the flag of the level to play answers.
    void HandeTut();
    void MoveToHighestLv();
    void CheckDailyGift() const;

    // A tutorial mask is up for a flag other than `id`.
    bool IsTutorialMaskForAnother(int id) const;

    // True on this map, whichever way the app's screen value was set.
    static bool IsOpen();

    // For the popups that open over the map: they freeze it as they open and give it back as they close. Elsewhere
    // these do nothing.
    static void FreezeIfOpen();
    static void ReleaseIfOpen();
    // The match confirmation also takes down the level mask and brings back the map's own buttons.
    static void ReturnFromConfirmIfOpen();

private:
    void LayOutFlags();
    void AddFootsteps(ButtonSelectLevel& flag, Vec2 from, Vec2 to) const;
    void ShowTutorialMask(int child);
    void ReleaseAfterMove();
    void HandlePointer();

    ScrollHoriizontal* scrollHoriizontal = nullptr;
    std::vector<ButtonSelectLevel*> lsButtonSelecLevel;
    ButtonSelectLevel* pressed_ = nullptr;

    std::string flagTemplate;
    std::string footprintTemplate;
    std::vector<Vec2> flagPositions;
    std::vector<int> statueFlags;
    int footstepsPerWay = 5;
    std::string backdrop = "meadow";
    Task move_;
};

}  // namespace game
