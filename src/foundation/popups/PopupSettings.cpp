/*
 * Each switch flips its stored setting and then calls Init, which redraws the widgets from the
 * stores. The popup keeps no copy of the settings, so what it shows follows what was saved.
 */
#include "foundation/popups/PopupSettings.h"

#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/player/SettingData.h"
#include "foundation/popups/PopupLanguage.h"

namespace game {

void PopupSettings::OnCreate() {
    OnTap("btnSound", [this] { OnChangeSound(); });
    OnTap("btnMusic", [this] { OnChangeMusic(); });
    OnTap("btnVibrate", [this] { OnClickVibrate(); });
    OnTap("btnLanguage", [this] { OnLanguageClick(); });
}

void PopupSettings::Show() {
    BasePopup::Show();
    Init();
}

void PopupSettings::Init() {
    const GameLanguage& language = GameLanguage::Instance();
    for (const LanguageAsset& offered : language.Languages()) {
        // When no offered language has the current code, the button keeps the text and icon it
        // had.
        if (offered.lang_code != language.CurrLangCode()) continue;
        SetText("btnLanguage", offered.name);
        SetSprite("btnLanguage/icon", FlagOf(offered));
    }
    SetOn("btnSound", SettingData::Instance().SOUND());
    SetOn("btnMusic", SettingData::Instance().MUSIC());
    // The stored value is a lock, so the switch is inverted: 0 shows vibration as on.
    SetOn("btnVibrate", PlayerData::Instance().LockVibrate() == 0);
}

void PopupSettings::OnChangeSound() {
    SettingData::Instance().SetSOUND(!SettingData::Instance().SOUND());
    Init();
}

void PopupSettings::OnChangeMusic() {
    SettingData::Instance().SetMUSIC(!SettingData::Instance().MUSIC());
    Init();
}

void PopupSettings::OnClickVibrate() {
    // Flips the lock: 1 becomes 0, and any other value becomes 1.
    PlayerData::Instance().SetLockVibrate(PlayerData::Instance().LockVibrate() == 1 ? 0 : 1);
    Init();
}

void PopupSettings::OnLanguageClick() {
    PopupLanguage::Instance().Show();
    Close();
}

}  // namespace game
