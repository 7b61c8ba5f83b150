/*
 * Loads both switches at creation, on when nothing is saved, and sends them through the setters,
 * which store a value before they raise its event.
 */
#include "foundation/player/SettingData.h"

#include "engine/storage/Settings.h"

namespace game {

void SettingData::OnCreate() {
    SetSOUND(The<Settings>().GetBool(KEY_SOUND, true));
    SetMUSIC(The<Settings>().GetBool(KEY_MUSIC, true));
}

void SettingData::SetSOUND(bool on) {
    _sound = on;
    The<Settings>().SetBool(KEY_SOUND, on);
    onChangeSoundValue.Raise(on);
}

void SettingData::SetMUSIC(bool on) {
    _music = on;
    The<Settings>().SetBool(KEY_MUSIC, on);
    onChangeMusicValue.Raise(on);
}

}  // namespace game
