/*
 * Plays sound files through SDL_mixer, or falls back to silence when no device opens. OpenDevice
 * chooses the output, and each output shuts down what was started for it. Voices are numbers that
 * go up with each successful play, shared by effects and music. A channel or the music slot
 * remembers only its latest voice, so an older number no longer matches anything once its place is
 * reused.
 */
#include <algorithm>
#include <array>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
// In sample frames: 1024 at 44100 a second is about 23 ms of sound per buffer.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kFullPan = 255;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

template <class Sound>
using Cache = std::map<fs::path, std::unique_ptr<Sound, Free>>;

// A file that does not load is reported once and then stays silent.
template <class Sound, class Loader>
Sound* Load(Cache<Sound>& cache, const fs::path& file, Loader load) {
    // A new entry starts as null and stays so if loading fails, so the file is not tried again.
    const auto [entry, isNew] = cache.try_emplace(file);
    if (isNew) {
        entry->second.reset(load(file.c_str()));
        if (!entry->second) Log::Error("[AUDIO] {}: {}", file.string(), Mix_GetError());
    }
    return entry->second.get();
}

bool IsMusic(const fs::path& file) {
    return file.extension() == ".ogg";
}

int MixerVolume(float gain) {
    // MIX_MAX_VOLUME is 128, so a gain of 0.5 gives 64.
    return RoundToInt(gain * MIX_MAX_VOLUME);
}

// An opened device. Effects are held in memory and get a channel each; the one piece of music is streamed.
class DeviceOutput final : public AudioOutput {
public:
    DeviceOutput() { Mix_AllocateChannels(kChannels); }

    ~DeviceOutput() override {
        // The sounds must be freed while the mixer is still open. Left to the members' own
        // destruction, they would go after Mix_CloseAudio.
        effects_.clear();
        music_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const fs::path& file, bool loop, float gain, float pan) override {
        // To the mixer -1 means repeat until stopped, and 0 means once through.
        const int repeats = loop ? -1 : 0;
        return IsMusic(file) ? PlayMusic(file, repeats, gain) : PlayEffect(file, repeats, gain, pan);
    }

    void Adjust(Voice voice, float gain, float pan) override {
        // Music has no panning here, so only its gain is taken. The voice must be one that Play
        // gave, since 0 marks a channel that has not been used.
        if (voice == musicVoice_) Mix_VolumeMusic(MixerVolume(gain));
        if (const auto channel = ChannelOf(voice)) SetChannel(*channel, gain, pan);
    }

    void Stop(Voice voice) override {
        if (voice == musicVoice_) Mix_HaltMusic();
        if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

    bool IsPlaying(Voice voice) const override {
        // A piece that another has replaced no longer equals musicVoice_ and is found on no
        // channel, so it counts as ended.
        if (voice == musicVoice_) return Mix_PlayingMusic() != 0;
        const auto channel = ChannelOf(voice);
        return channel && Mix_Playing(*channel) != 0;
    }

    float Seconds(const fs::path& file) override {
        if (IsMusic(file)) {
            Mix_Music* music = Load(music_, file, Mix_LoadMUS);
            return music ? static_cast<float>(Mix_MusicDuration(music)) : 0;
        }
        const Mix_Chunk* effect = Load(effects_, file, Mix_LoadWAV);
        // The length is in bytes, at 2 * 44100 * 2 = 176400 a second, so 352800 bytes last 2 s.
        // This holds because chunks are converted on loading to the format that the device was
        // opened with.
        return effect ? static_cast<float>(effect->alen) / (sizeof(Sint16) * kSampleRate * kSpeakers) : 0;
    }

private:
    Voice PlayMusic(const fs::path& file, int repeats, float gain) {
        Mix_Music* music = Load(music_, file, Mix_LoadMUS);
        if (!music) return 0;
        Mix_VolumeMusic(MixerVolume(gain));
        // Starting a piece ends the one before it. If the start fails, 0 is returned and
        // musicVoice_ keeps its old value.
        return Mix_PlayMusic(music, repeats) == 0 ? musicVoice_ = ++lastVoice_ : 0;
    }

    Voice PlayEffect(const fs::path& file, int repeats, float gain, float pan) {
        Mix_Chunk* effect = Load(effects_, file, Mix_LoadWAV);
        // Gives -1 when all channels are busy; the new effect is then dropped and no sounding one
        // is cut off.
        const int channel = Mix_GroupAvailable(-1);
        if (!effect || channel < 0) return 0;
        SetChannel(channel, gain, pan);  // beforehand, or the first samples could sound at the last voice's volume
        // Writing the new number over the old one retires the voice that last used this channel.
        return Mix_PlayChannel(channel, effect, repeats) == channel ? voices_.at(channel) = ++lastVoice_ : 0;
    }

    static void SetChannel(int channel, float gain, float pan) {
        // Panning only softens the far side: a pan of 0.5 gives 127 on the left and 255 on the
        // right, and 0 leaves both at 255.
        const auto level = [](float share) { return static_cast<Uint8>(std::min(share, 1.0f) * kFullPan); };
        Mix_Volume(channel, MixerVolume(gain));
        Mix_SetPanning(channel, level(1 - pan), level(1 + pan));
    }

    std::optional<int> ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(voices_, voice);
        return found == voices_.end() ? std::nullopt : std::optional(static_cast<int>(found - voices_.begin()));
    }

    Cache<Mix_Chunk> effects_;
    Cache<Mix_Music> music_;
    // Indexed by channel. An entry stays after its sound has ended, until the channel is used
    // again.
    std::array<Voice, kChannels> voices_{};
    Voice musicVoice_ = 0;
    // Raised before use, so the first voice is 1 and 0 stays free to mean failure.
    Voice lastVoice_ = 0;
};

// Silence on a machine whose sound driver has no device to open. The driver is shut down only when this goes, since
// shutting it down waits for its watch for new devices, a tenth of a second that would otherwise come before the first
// picture.
class SilentDevice final : public AudioOutput {
public:
    ~SilentDevice() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

    Voice Play(const fs::path& file, bool loop, float gain, float pan) override {
        return silence_->Play(file, loop, gain, pan);
    }
    void Adjust(Voice voice, float gain, float pan) override { silence_->Adjust(voice, gain, pan); }
    void Stop(Voice voice) override { silence_->Stop(voice); }
    bool IsPlaying(Voice voice) const override { return silence_->IsPlaying(voice); }
    float Seconds(const fs::path& file) override { return silence_->Seconds(file); }

private:
    std::unique_ptr<AudioOutput> silence_ = AudioOutput::Silent();
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("[AUDIO] Playing without sound: {}", SDL_GetError());
        // The audio subsystem did not start, so there is nothing to shut down later and plain
        // silence will do.
        return Silent();
    }
    // The last 0 forbids the device to change the format, on which the arithmetic in Seconds
    // relies. The null name asks for the default device.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) == 0) {
        return std::make_unique<DeviceOutput>();
    }
    Log::Warning("[AUDIO] Playing without sound: {}", SDL_GetError());
    // The subsystem is running at this point, so the object returned has to shut it down when it
    // goes.
    return std::make_unique<SilentDevice>();
}

}  // namespace engine
