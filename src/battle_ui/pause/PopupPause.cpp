/*
 * Pauses the battle behind a popup with the sound, music and vibration switches. Closing it
 * continues the game, while retry and quit go through Abandon, which stops play for good, shows an
 * ad and only then changes the scene. The `abandoned_` flag ties these together: once set, the
 * popup no longer freezes time and no longer gives way to the result.
 */
#include "battle_ui/pause/PopupPause.h"

#include "battle/GameManager.h"
#include "battle/flow/Context.h"
#include "engine/ui/Widget.h"
#include "foundation/Const.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/player/PlayerData.h"
#include "foundation/player/SettingData.h"
#include "home/story/ChapterData.h"
#include "home/tutorials/StoryIntro.h"
#include "online/ads/AdsManager.h"

namespace game {

void PopupPause::OnCreate() {
    OnTap("btnClose", [this] { Close(); });
    OnTap("btnResume", [this] { Close(); });
    OnTap("btnHelp", [this] { OnHowToPlay(); });
    OnTap("btnRetry", [this] { RetryGame(); });
    OnTap("btnQuit", [this] { QuitGame(); });
    OnToggle("btnSound", [this](bool isOn) { OnChangeSound(isOn); });
    OnToggle("btnMusic", [this](bool isOn) { OnChangeMusic(isOn); });
    OnToggle("btnVibrate", [this](bool isOn) { OnClickVibrate(isOn); });
}

void PopupPause::Show() {
    BasePopup::Show([this] {
        // Time stops in this callback, not at once. If the popup is already hiding or the battle
        // is abandoned by then, freezing would leave the clock stopped with nothing to restart it.
        if (!IsHiding() && !abandoned_) SetTimeScale(0);
    });
    Init();
}

void PopupPause::Init() const {
    SetOn("btnSound", SettingData::Instance().SOUND());
    SetOn("btnMusic", SettingData::Instance().MUSIC());
    // The stored value is a lock, so it is inverted: 1 means vibration is off, and OnClickVibrate
    // writes 0 for on.
    SetOn("btnVibrate", PlayerData::Instance().LockVibrate() != 1);
}

void PopupPause::OnUpdate() {
    // The ad waits in game time, which a message of the abandoned battle must not stop.
    if (abandoned_) SetTimeScale(1);
}

void PopupPause::GiveWayToResult() {
    // A retry or quit under way hides the popup itself after the ad; closing it here would
    // continue a battle that was given up.
    if (!abandoned_) Close();
}

void PopupPause::Close() {
    GameManager::Instance().ContinueGame();
    Hide();
}

void PopupPause::OnHowToPlay() {
    BasePopup::Hide(Guarded(StoryIntro::Instance(), [] { StoryIntro::Instance().ShowTutorial(); }));
}

void PopupPause::RetryGame() {
    Abandon([this] {
        // The level is read after the ad and handed to ChapterData before the scene loads, so that
        // the same level is the selected one.
        const Level& level = *GameManager::Instance().level;
        GlobalEventManager::Instance().OnRetryLevel(level.id, level.mode);
        ChapterData::Instance().SelectedLevel = level;
        LoadScene(Const::SCENE_GAME);
        Hide();
    });
}

void PopupPause::QuitGame() {
    const Level& level = *GameManager::Instance().level;
    // Quitting is reported before the ad, whereas a retry is reported after it.
    GlobalEventManager::Instance().OnQuitLevel(level.id, level.mode);
    Abandon([this] { Hide([] { LoadScene(InStory() ? Const::SCENE_SELECT_CHAPTER : Const::SCENE_HOME); }); });
}

void PopupPause::Abandon(Action afterAd) {
    // Set before anything else, so that OnUpdate holds the time scale at 1 for the whole wait.
    // Nothing here clears it.
    abandoned_ = true;
    // Locks the popup's root widget while the ad is pending, so that a second choice does not
    // start another one.
    Get<Widget>("").locked = true;
    GameManager::Instance().SetPlaying(false);
    PlayerData::Instance().x2Speed = false;
    SetTimeScale(1);
    AdsManager::Instance().ShowInter(Guarded(*this, std::move(afterAd)));
}

void PopupPause::OnChangeSound(bool isOn) const {
    SettingData::Instance().SetSOUND(isOn);
}

void PopupPause::OnChangeMusic(bool isOn) const {
    SettingData::Instance().SetMUSIC(isOn);
}

void PopupPause::OnClickVibrate(bool isOn) const {
    PlayerData::Instance().SetLockVibrate(isOn ? 0 : 1);
}

}  // namespace game
