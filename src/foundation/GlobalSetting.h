#pragma once

#include <string>

#include "foundation/PlayContext.h"
#include "foundation/Singleton.h"

namespace game {

// The state of the whole app: the play context, the current screen, the ads switch and the one-second tick.
class GlobalSetting : public Singleton<GlobalSetting> {
public:
    Event<> EvtCounttime;  // after every second of game time
    Event<bool> EvtChangeAdsState;
    Event<GAMESCREEN> EvtChangeScene;  // raised while SCREEN() is still the old screen

    bool canShowAds = true;       // banners and interstitials; rewarded videos are always on offer
    bool isShowTutorial = false;  // a menu tutorial is guiding the player, so shortcuts ignore taps
    bool isShownBanner = false;
    PLAYER_STATUS STATUS = PLAYER_STATUS::NONE;
    PLAY_MODE MODE = PLAY_MODE::NONE;
    bool completedLevel = false;  // a battle has been won or lost in this run
    bool PackDisplay = false;     // an offer popup has opened by itself in this run

    GAMESCREEN SCREEN() const { return gameScreen; }
    void SetSCREEN(GAMESCREEN screen);

    bool CheckStatus(PLAYER_STATUS status) const { return STATUS == status; }
    void SetStatus(PLAYER_STATUS status) { STATUS = status; }
    bool CheckMode(PLAY_MODE mode) const { return MODE == mode; }
    void SetMode(PLAY_MODE mode) { MODE = mode; }

    // The effect layer's timed toast, which stands still and is gone after half a second of game time; the rising
    // message that most screens show is EffectUIManager::SpawnMess.
    void ShowToast(const std::string& message);

    // Turns banners and interstitials off for good.
    void RemoveAds();

    // Whether story level `level` has been cleared.
    static bool HighestLevelRequirement(int level);
    static bool NetworkRequirement();
    static bool PvpRequirement();  // the story has reached the level that opens the PvP modes

    void OnCreate() override;
    void OnStart() override;

private:
    Routine Counttime();

    GAMESCREEN gameScreen = GAMESCREEN::LOADING;
};

}  // namespace game
