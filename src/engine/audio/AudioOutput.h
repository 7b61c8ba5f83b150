#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

// One play of one sound file. No voice is ever 0, and one that has ended is passed over by every call.
using Voice = std::uint64_t;

// Where sound goes: a device, or nowhere.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // The machine's sound device, or silence when there is none.
    static std::unique_ptr<AudioOutput> OpenDevice();
    static std::unique_ptr<AudioOutput> Silent();

    // `gain` is from 0 to 1, and `pan` from -1 (left) to 1 (right). Gives 0 if the file cannot be played now.
    virtual Voice Play(const std::filesystem::path& file, bool loop, float gain, float pan) = 0;
    virtual void Adjust(Voice voice, float gain, float pan) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual float Seconds(const std::filesystem::path& file) = 0;
};

}  // namespace engine
