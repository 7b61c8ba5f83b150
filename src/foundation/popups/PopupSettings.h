#pragma once

#include "foundation/popups/SingletonPopup.h"

namespace game {

// The switches for sound, music and vibration, and the way to the language chooser.
class PopupSettings : public SingletonPopup<PopupSettings> {
public:
    void Show();
    void Init();
    void Close() { Hide(); }

    void OnCreate() override;

private:
    void OnChangeSound();
    void OnChangeMusic();
    void OnClickVibrate();
    void OnLanguageClick();
};

}  // namespace game
