#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "foundation/Singleton.h"

namespace game {

enum class MusicType { Home, Combat, Survival, RushHour, None = 999 };

// Plays every sound and tune. A clip is named by its path below Audio/: "ui/click". The name of a set of variants
// ("unit/hit" for hit_1 to hit_3) plays one of them at random, and an empty name plays nothing.
class SoundManager : public Singleton<SoundManager> {
public:
    std::string clipClick;

    // When the clip is already playing, these leave it be, start it again, and play another over it.
    void PlaySfxNoRewind(std::string_view clip);
    void PlaySfxRewind(std::string_view clip);
    void PlaySfxOverride(std::string_view clip);
    void PlayVoiceRewind(std::string_view clip) { PlaySfxRewind(clip); }

    // A loop belongs to the last requester that asked for it, and only that one can stop it.
    void PlaySfxLoop(std::string_view clip, int requesterId);
    bool StopLoopSound(std::string_view clip, int requesterId);

    // A sound that comes from a thing on the battlefield. It replaces that thing's last sound; a loop ends with it.
    void AssignSO(Node& source, std::string_view clip, bool loop = false);

    void PlayUIButtonClick() { PlaySfxRewind(clickSound); }
    void PlayUIButtonFail() { PlaySfxRewind(failClickSound); }
    void SwitchSceneSFX() { PlaySfxOverride(sfxSwitchScene); }
    void HandlePopupOpen() { PlaySfxOverride(popupOpenSfx); }
    void HandlePopupClose() { PlaySfxOverride(popupCloseSfx); }

    void MusicOn();
    void MusicOff();
    void SoundOn();
    void SoundOff();

    // Fades the present tune out and the new one in, on real time.
    void PlayHomeMusic(MusicType type);

    // Loops a random tune; plays the tunes one after another from `id` (-1 for any).
    void PlayGameMusic();
    void PlayGameMusicInList(int id);
    void PauseMusic() { music.Pause(); }
    const AudioSource& Music() const { return music; }

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct LoopSoundRequest {
        AudioSource source;
        int requester = 0;
    };

    // A sound that follows a node across the field.
    struct SoundObject {
        AudioSource source;
        Handle<Node> parent;

        void FollowParent();
    };

    AudioSource& SourceOf(std::string_view clip);
    void PlayTrack(int index, bool loop);
    Routine ChangeMusic(MusicType type);
    Routine FadeMusicTo(int steps);

    AudioSource music{"music"};
    Task autoTask;  // the fade or the playlist that is in charge of the music
    std::map<std::string, AudioSource> playingSound;
    std::map<std::string, LoopSoundRequest> loopSound;
    std::map<const Node*, SoundObject> soDict;
    std::vector<std::string> gameMusics;
    std::string clickSound;
    std::string failClickSound;
    std::string popupOpenSfx;
    std::string popupCloseSfx;
    std::string sfxSwitchScene;
};

// The click of every button.
inline void PlayClick() {
    SoundManager& sound = SoundManager::Instance();
    sound.PlaySfxNoRewind(sound.clipClick);
}

}  // namespace game
