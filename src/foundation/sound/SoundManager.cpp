/*
 * Plays effects from one kept source per clip, loops with a requester, sounds that follow a node,
 * and music on a single source. Sound and music settings act on the volume of whole groups, not on
 * single sources. Whatever drives the music over time, a fade or the playlist, sits in autoTask,
 * and each music start stops the former task first. The late update moves the followed sounds and
 * discards the finished ones.
 */
#include "foundation/sound/SoundManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "foundation/player/SettingData.h"

namespace game {
namespace {

constexpr float kFadeStepSeconds = 0.05f;
constexpr float kFadeStepVolume = 0.05f;
constexpr int kFullMusicSteps = 10;
constexpr float kGapBetweenTracks = 0.3f;

// How a sound on the field is heard: a little to its side, and softer for each half screen that it is out of view.
constexpr float kPanAtScreenEdge = 0.6f;
constexpr float kFadePerHalfScreen = 0.45f;
constexpr float kFaintestVolume = 0.15f;

void SetGroup(std::string_view group, bool on) {
    The<Audio>().SetVolume(group, on ? 0 : Audio::kOffDecibels);
}

int AnyOf(const std::vector<std::string>& tracks) {
    return World::Current().cosmetic.Int(0, static_cast<int>(tracks.size()));
}

}  // namespace

void SoundManager::Configure(const Config& fields) {
    fields.Read("gameMusics", gameMusics);
    fields.Read("clipClick", clipClick);
    fields.Read("clickSound", clickSound);
    fields.Read("failClickSound", failClickSound);
    fields.Read("popupOpenSfx", popupOpenSfx);
    fields.Read("popupCloseSfx", popupCloseSfx);
    fields.Read("sfxSwitchScene", sfxSwitchScene);
}

void SoundManager::OnCreate() {
    SettingData& settings = SettingData::Instance();
    // The current settings are applied once by hand, because the subscriptions below react to
    // later changes.
    SetGroup("music", settings.MUSIC());
    SetGroup("sfx", settings.SOUND());
    settings.onChangeMusicValue.Subscribe(*this, [](bool on) { SetGroup("music", on); });
    settings.onChangeSoundValue.Subscribe(*this, [](bool on) { SetGroup("sfx", on); });
    // Starting silent lets the first PlayHomeMusic skip its fade-out and go straight to fading in.
    music.SetVolume(0);
}

void SoundManager::MusicOn() {
    // Changes the group's volume and leaves the saved setting alone, so the next change of that
    // setting overrides it.
    SetGroup("music", true);
}

void SoundManager::MusicOff() {
    SetGroup("music", false);
}

void SoundManager::SoundOn() {
    SetGroup("sfx", true);
}

void SoundManager::SoundOff() {
    SetGroup("sfx", false);
}

AudioSource& SoundManager::SourceOf(std::string_view clip) {
    // The source is built on the first request for a clip and then kept. That is how
    // PlaySfxNoRewind can tell that an earlier play is still sounding.
    return playingSound.try_emplace(std::string(clip), "sfx", std::string(clip)).first->second;
}

void SoundManager::PlaySfxNoRewind(std::string_view clip) {
    AudioSource& source = SourceOf(clip);
    if (!source.IsPlaying()) source.Play();
}

void SoundManager::PlaySfxRewind(std::string_view clip) {
    SourceOf(clip).Play();
}

void SoundManager::PlaySfxOverride(std::string_view clip) {
    SourceOf(clip).PlayOverlapping();
}

void SoundManager::PlaySfxLoop(std::string_view clip, int requesterId) {
    LoopSoundRequest& request = loopSound[std::string(clip)];
    // The loop changes hands even when it is already playing. If 7 and then 9 ask for it, a stop
    // from 7 returns false and the loop goes on until 9 stops it.
    request.requester = requesterId;
    request.source.clip = clip;
    request.source.loop = true;
    if (!request.source.IsPlaying()) request.source.Play();
}

bool SoundManager::StopLoopSound(std::string_view clip, int requesterId) {
    const auto request = loopSound.find(std::string(clip));
    if (request == loopSound.end() || request->second.requester != requesterId) return false;
    request->second.source.Stop();
    return true;
}

void SoundManager::AssignSO(Node& source, std::string_view clip, bool loop) {
    if (clip.empty()) return;
    SoundObject& sound = soDict[&source];
    sound.parent = source;
    sound.source.clip = clip;
    sound.source.loop = loop;
    // Sets pan and volume before the first Play, so the sound does not start from its previous
    // place.
    sound.FollowParent();
    sound.source.Play();
}

void SoundManager::OnLateUpdate() {
    // Following comes first because it may stop a loop, whose entry is then removed in the same
    // update. The node pointer is just a key here; the live node is reached through the handle.
    for (auto& [node, sound] : soDict) sound.FollowParent();
    std::erase_if(soDict, [](const auto& entry) { return !entry.second.source.IsPlaying(); });
}

void SoundManager::SoundObject::FollowParent() {
    if (!parent || !parent->IsActiveInScene()) {
        if (source.loop) source.Stop();  // any other sound rings out, as an arrow's does after it has struck
        return;
    }
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Measured in half screens from the centre: 0 is the middle, -1 and 1 are the edges.
    const float offset = (parent->WorldPosition().x - camera->GetNode().WorldPosition().x) / camera->HalfWidth();
    source.SetPan(std::clamp(offset, -1.0f, 1.0f) * kPanAtScreenEdge);
    // Full volume within view, then a drop of 0.45 per half screen: an offset of 2 gives 0.55,
    // while 3 would give 0.10 and is raised to 0.15.
    source.SetVolume(std::clamp(1 - (std::abs(offset) - 1) * kFadePerHalfScreen, kFaintestVolume, 1.0f));
}

void SoundManager::PlayTrack(int index, bool loop) {
    // An index outside the list selects the empty clip. MusicType::None, being 999, gets silence
    // this way with any shorter list.
    music.clip = index >= 0 && index < std::ssize(gameMusics) ? gameMusics[index] : "";
    music.loop = loop;
    music.Stop();
    music.Play();
}

void SoundManager::PlayHomeMusic(MusicType type) {
    autoTask.Stop();
    autoTask = StartRoutine(ChangeMusic(type));
}

Routine SoundManager::ChangeMusic(MusicType type) {
    // The tune is swapped at volume 0, between the two fades, so the cut is not heard.
    co_await FadeMusicTo(0);
    PlayTrack(ToInt(type), true);
    co_await FadeMusicTo(kFullMusicSteps);
}

Routine SoundManager::FadeMusicTo(int steps) {
    // Counts whole steps so that the loop meets its target exactly, and starts from the present
    // volume, so an interrupted fade carries on: 0.3 starts at step 6. Full music is step 10, a
    // volume of 0.5, reached from silence in about half a second.
    for (int step = RoundToInt(music.Volume() / kFadeStepVolume); step != steps;) {
        co_await RealSeconds(kFadeStepSeconds);
        step += step < steps ? 1 : -1;
        music.SetVolume(static_cast<float>(step) * kFadeStepVolume);
    }
}

void SoundManager::PlayGameMusic() {
    autoTask.Stop();
    music.SetVolume(kFullMusicSteps * kFadeStepVolume);
    PlayTrack(AnyOf(gameMusics), true);
}

void SoundManager::PlayGameMusicInList(int id) {
    autoTask.Stop();
    // A negative id picks at random, and one past the end goes back to the first: with three
    // tunes, 2 is followed by 3, which becomes 0.
    const int track = id < 0 ? AnyOf(gameMusics) : id < std::ssize(gameMusics) ? id : 0;
    music.SetVolume(kFullMusicSteps * kFadeStepVolume);
    PlayTrack(track, false);
    // The tune does not loop, so the next is timed by the clip's length plus a short gap.
    const float seconds = The<Audio>().ClipSeconds(music.clip) + kGapBetweenTracks;
    autoTask = Delay(seconds, [this, track] { PlayGameMusicInList(track + 1); });
}

}  // namespace game
