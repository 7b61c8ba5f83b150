/*
 * Checks how music, the mixer and looping sounds answer to requests that follow or overlap each
 * other. The mixer's volumes are set from the saved switches, at the start and again at each
 * change.
 */
#include "engine/audio/Audio.h"
#include "foundation/player/SettingData.h"
#include "foundation/sound/SoundManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using SoundManagerTest = GameTest;

TEST_F(SoundManagerTest, ANewTuneEndsTheRunningFadeEvenWhilePaused) {
    Start();
    SoundManager& sound = SoundManager::Instance();
    SetTimeScale(0);
    sound.PlayHomeMusic(MusicType::Home);
    play.Wait(0.3);
    sound.PlayHomeMusic(MusicType::Survival);
    play.Wait(0.1);
    // The old tune is still fading out here, and the clip changes only after that. Time is
    // stopped, so the fade cannot run on scaled time.
    EXPECT_EQ(sound.Music().clip, "music/home");
    play.Wait(1);
    EXPECT_EQ(sound.Music().clip, "music/survival");
    EXPECT_TRUE(sound.Music().IsPlaying());
    EXPECT_FLOAT_EQ(sound.Music().Volume(), 0.5f);
}

TEST_F(SoundManagerTest, TheMixerFollowsTheSavedSwitches) {
    Saved().SetInt("setting_music", 0);
    Start();
    PlayClick();
    EXPECT_EQ(The<Audio>().Volume("music"), -80);
    EXPECT_EQ(The<Audio>().Volume("sfx"), 0);
    SettingData::Instance().SetSOUND(false);
    EXPECT_EQ(The<Audio>().Volume("sfx"), -80);
    // The default of 1 makes the check fail if the switch was never saved.
    EXPECT_EQ(Saved().GetInt("setting_sound", 1), 0);
}

TEST_F(SoundManagerTest, OnlyItsLastRequesterStopsALoop) {
    Start();
    SoundManager& sound = SoundManager::Instance();
    sound.PlaySfxLoop("ui/wheel_tick", 1);
    sound.PlaySfxLoop("ui/wheel_tick", 2);
    // The second request took the loop over, so the first requester's stop is refused and the
    // sound goes on.
    EXPECT_FALSE(sound.StopLoopSound("ui/wheel_tick", 1));
    EXPECT_TRUE(sound.StopLoopSound("ui/wheel_tick", 2));
}

}  // namespace
}  // namespace game
