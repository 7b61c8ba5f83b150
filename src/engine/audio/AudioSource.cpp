/*
 * Passes plays and stops on to the world's Audio, if there is one, which reads the clip, group,
 * volume and pan back from here.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"

namespace engine {

AudioSource::AudioSource(std::string group, std::string clipName)
    : clip(std::move(clipName)), audio_(The<Audio>()), group_(std::move(group)) {}

AudioSource::~AudioSource() {
    // Audio's records point at this object, so they must go before it does.
    Stop();
}

void AudioSource::Play() {
    Stop();
    PlayOverlapping();
}

void AudioSource::PlayOverlapping() {
    if (audio_) audio_->Start(*this);
}

void AudioSource::Stop() {
    if (audio_) audio_->Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return audio_ && audio_->IsPlaying(*this);
}

void AudioSource::SetVolume(float volume) {
    // Stored first, as Adjust reads it back.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (audio_) audio_->Adjust(*this);
}

void AudioSource::SetPan(float pan) {
    pan_ = std::clamp(pan, -1.0f, 1.0f);
    if (audio_) audio_->Adjust(*this);
}

}  // namespace engine
