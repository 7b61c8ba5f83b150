#pragma once

#include "foundation/Singleton.h"

namespace game {

// The saved sound and music switches. The mixer follows them.
class SettingData : public Singleton<SettingData> {
public:
    static constexpr char KEY_SOUND[] = "setting_sound";
    static constexpr char KEY_MUSIC[] = "setting_music";

    Event<bool> onChangeSoundValue;
    Event<bool> onChangeMusicValue;

    bool SOUND() const { return _sound; }
    void SetSOUND(bool on);
    bool MUSIC() const { return _music; }
    void SetMUSIC(bool on);

    void OnCreate() override;

private:
    bool _sound = true;
    bool _music = true;
};

}  // namespace game
