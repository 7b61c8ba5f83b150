/*
 * Checks how sources, volume groups and the output work together, first against a fake output that
 * records gains and then against SDL's own drivers. A test provides an Audio to the world through
 * Listen or OpenDevice before it plays a source, and the sum of the recorded gains stands for the
 * loudness heard.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Remembers the gain of every voice, and ends none by itself.
class ListeningOutput final : public AudioOutput {
public:
    explicit ListeningOutput(std::map<Voice, float>& gains) : gains_(gains) {}

    // Voices count up from 1, so 0 is never handed out and no number is used twice.
    Voice Play(const std::filesystem::path&, bool, float gain, float) override {
        gains_[++last_] = gain;
        return last_;
    }
    // A stopped voice has left the map, so adjusting it throws and fails the test.
    void Adjust(Voice voice, float gain, float) override { gains_.at(voice) = gain; }
    void Stop(Voice voice) override { gains_.erase(voice); }
    bool IsPlaying(Voice voice) const override { return gains_.contains(voice); }
    float Seconds(const std::filesystem::path&) override { return 1; }

private:
    std::map<Voice, float>& gains_;
    Voice last_ = 0;
};

class AudioTest : public EngineTest {
protected:
    void Listen() { world.Provide(std::make_shared<Audio>(std::make_unique<ListeningOutput>(gains))); }

    void OpenDevice(const char* driver) {
        // SDL reads the driver's name from the environment when audio is opened, so it is set just
        // around that call and does not leak into later tests.
        setenv("SDL_AUDIODRIVER", driver, 1);
        world.Provide(std::make_shared<Audio>(AudioOutput::OpenDevice()));
        unsetenv("SDL_AUDIODRIVER");
    }

    float Loudness() const {
        float sum = 0;
        for (const auto& [voice, gain] : gains) sum += gain;
        return sum;
    }

    std::map<Voice, float> gains;
};

TEST_F(AudioTest, SixtySwordsAreNoLouderThanSixAndLeaveRoomForOtherSounds) {
    Listen();
    // A deque does not move its elements when it grows at the end, so the playing sources stay
    // where they are.
    std::deque<AudioSource> swords;
    for (int i = 0; i < 60; ++i) swords.emplace_back("sfx", fmt::format("unit/sword_{}", i % 3 + 1)).Play();
    EXPECT_GE(Loudness(), 1);
    EXPECT_LE(Loudness(), 6);

    AudioSource click("sfx", "ui/click");
    click.Play();
    EXPECT_TRUE(click.IsPlaying());
    // Destroying the sources has to stop their voices, which leaves the click's alone.
    swords.clear();
    EXPECT_EQ(gains.size(), 1);
}

TEST_F(AudioTest, AGroupThatIsOffPlaysOnUnheard) {
    Listen();
    AudioSource music("music", "music/home");
    AudioSource hit("sfx", "unit/hit");
    music.SetVolume(0.5f);
    music.Play();
    The<Audio>().SetVolume("sfx", Audio::kOffDecibels);
    hit.Play();
    hit.Play();
    hit.PlayOverlapping();
    EXPECT_EQ(Loudness(), 0.5f);
    The<Audio>().SetVolume("sfx", 0);
    // Two hits at gain 1 and the music at 0.5. The second Play took the place of the first, while
    // PlayOverlapping added a voice; both kept going while the group was off.
    EXPECT_EQ(Loudness(), 2.5f);
}

TEST_F(AudioTest, WithoutADeviceThereIsSilenceAndMissingSoundsAreStillReported) {
    OpenDevice("none-such");
    // An empty name means no sound and is not reported, unlike a name without a file.
    for (const char* clip : {"ui/click", "", "ui/nothing"}) AudioSource("sfx", clip).Play();
    EXPECT_THAT(resources.Missing(), testing::ElementsAre("sound \"ui/nothing\""));
}

TEST_F(AudioTest, ADevicePlaysEffectsAndMusicAndPassesOverABrokenFile) {
    files.Write("Audio/ui/broken.wav", "not a sound");
    OpenDevice("dummy");
    for (const std::string clip : {"ui/click", "music/home", "ui/broken"}) {
        AudioSource source("sfx", clip);
        // Looping keeps a short clip from ending before IsPlaying is asked.
        source.loop = true;
        source.Play();
        EXPECT_EQ(source.IsPlaying(), clip != "ui/broken") << clip;
        EXPECT_EQ(The<Audio>().ClipSeconds(clip) > 0, clip != "ui/broken") << clip;
        source.Stop();
        EXPECT_FALSE(source.IsPlaying());
    }
}

}  // namespace
}  // namespace engine
