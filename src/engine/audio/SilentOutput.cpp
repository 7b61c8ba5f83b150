#include <set>

#include "engine/audio/AudioOutput.h"

namespace engine {
namespace {

// Plays nothing. A loop counts as playing until it is stopped, and anything else is over at once.
class SilentOutput final : public AudioOutput {
public:
    Voice Play(const std::filesystem::path& /*file*/, bool loop, float /*gain*/, float /*pan*/) override {
        return loop ? *loops_.insert(++lastVoice_).first : 0;
    }

    void Adjust(Voice /*voice*/, float /*gain*/, float /*pan*/) override {}
    void Stop(Voice voice) override { loops_.erase(voice); }
    bool IsPlaying(Voice voice) const override { return loops_.contains(voice); }
    float Seconds(const std::filesystem::path& /*file*/) override { return 0; }

private:
    std::set<Voice> loops_;
    Voice lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Silent() {
    return std::make_unique<SilentOutput>();
}

}  // namespace engine
