#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace engine {

class Audio;

// Plays one clip at a time through a group of the world's Audio, and falls silent when it is destroyed.
// Only one "music/" clip sounds at once.
class AudioSource {
public:
    explicit AudioSource(std::string group = "sfx", std::string clipName = "");
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Both are read at the next play.
    std::string clip;
    bool loop = false;

    // From the start, ending what this source was playing.
    void Play();

    // Once more, on top of what this source is playing.
    void PlayOverlapping();

    // Play always begins at the start, so there is no place to keep.
    void Pause() { Stop(); }
    void Stop();

    // Without a device only loops are ever playing, so no rule of the game may hang on this.
    bool IsPlaying() const;

    // From 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    // From -1 (left) to 1 (right).
    float Pan() const { return pan_; }
    void SetPan(float pan);

    const std::string& Group() const { return group_; }

private:
    Handle<Audio> audio_;
    std::string group_;
    float volume_ = 1;
    float pan_ = 0;
};

}  // namespace engine
