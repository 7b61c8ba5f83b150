#pragma once

#include "foundation/popups/SingletonPopup.h"

namespace game {

// Freezes the battle and offers to resume, retry or quit it, the guide, and the switches for sound and vibration.
class PopupPause : public SingletonPopup<PopupPause> {
public:
    void Show();

    // The battle's result has been fixed: play resumes for the seconds before the end popup, unless the battle is
    // already being left.
    void GiveWayToResult();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Init() const;
    void Close();
    void OnHowToPlay();
    void RetryGame();
    void QuitGame();
    void Abandon(Action afterAd);
    void OnChangeSound(bool isOn) const;
    void OnChangeMusic(bool isOn) const;
    void OnClickVibrate(bool isOn) const;

    bool abandoned_ = false;
};

}  // namespace game
