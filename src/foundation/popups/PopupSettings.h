#pragma once

#include <string>
#include <vector>

#include "foundation/popups/SingletonPopup.h"

namespace game {

// The switches for sound, music and vibration, and the way to the language chooser.
class PopupSettings : public SingletonPopup<PopupSettings> {
public:
    void Show();
    void Init();
    void Close() { Hide(); }

    void Configure(const Config& fields) override;
    void OnCreate() override;

private:
    void OnChangeSound();
    void OnChangeMusic();
    void OnClickVibrate();
    void OnLanguageClick();

    std::vector<std::string> lstIDLang;
    std::vector<std::string> languageList;
};

}  // namespace game
