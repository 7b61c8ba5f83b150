#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Event.h"

namespace engine {

class AudioSource;

// The world's mixer. Reach it with The<Audio>(); it is silent unless the host provides one with a device.
// Clips go by name: "ui/click" is Audio/ui/click.wav and "music/home" is Audio/music/home.ogg. A name that has only
// numbered files ("unit/hit" for hit_1, hit_2...) plays one of them by chance. An empty name plays nothing, and an
// unknown one is reported as missing.
class Audio : public Owner {
public:
    static constexpr float kOffDecibels = -80;

    // However many ask for it, a clip with all its numbered variants sounds no more often than this at once.
    static constexpr std::size_t kMostPlaysOfOneClip = 4;

    explicit Audio(std::unique_ptr<AudioOutput> output = AudioOutput::Silent());
    ~Audio() override;

    // The volume of a group of sources, such as "music" or "sfx": from 0 (as recorded) down to kOffDecibels.
    void SetVolume(std::string_view group, float decibels);
    float Volume(std::string_view group) const;

    float ClipSeconds(std::string_view clip);

    // Raised with the clip's name at each play, heard or not.
    Event<const std::string&> played;

private:
    friend class AudioSource;

    struct Play {
        Voice voice;
        const AudioSource* source;
        std::string family;
        float crowdGain;
    };

    const std::vector<std::filesystem::path>& FilesOf(std::string_view clip);
    float GainOf(const Play& play) const;

    void Start(const AudioSource& source);
    void Adjust(const AudioSource& source);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    std::unique_ptr<AudioOutput> output_;
    std::map<std::string, float, std::less<>> volumes_;
    std::map<std::string, std::vector<std::filesystem::path>, std::less<>> files_;
    std::vector<Play> plays_;
};

}  // namespace engine
