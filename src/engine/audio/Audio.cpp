/*
 * Turns a source's clip name into a file, works out its gain and starts it on the output. Each
 * voice that starts is recorded in plays_, through which later changes of volume, pan or stops
 * find it. The records point at their sources without owning them, so a source must call Stop
 * before it goes away.
 */
#include "engine/audio/Audio.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Beyond this many sounds at once each new one is played softer, so that a big battle does not clip.
constexpr float kPlaysAtFullGain = 6;

// "unit/hit_2" gives "unit/hit".
std::string FamilyOf(const std::string& clip) {
    // A name without an underscore before its digits, such as "step2", is its own family, and so
    // is one made of digits alone.
    const std::size_t end = clip.find_last_not_of("0123456789");
    return end != std::string::npos && clip[end] == '_' ? clip.substr(0, end) : clip;
}

std::optional<std::filesystem::path> FindFile(std::string_view clip) {
    const char* extension = clip.starts_with("music/") ? "ogg" : "wav";
    return World::Current().resources.Find(fmt::format("Audio/{}.{}", clip, extension));
}

// An exact file wins over numbered ones. Numbers are tried from 1 up to the first gap: with hit_1,
// hit_2 and hit_4 only two are found.
std::vector<std::filesystem::path> FindFiles(std::string_view clip) {
    if (const auto file = FindFile(clip)) return {*file};
    std::vector<std::filesystem::path> variants;
    while (const auto file = FindFile(fmt::format("{}_{}", clip, variants.size() + 1))) variants.push_back(*file);
    if (variants.empty() && !clip.empty()) World::Current().resources.ReportMissing("sound", clip);
    return variants;
}

}  // namespace

Audio::Audio(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {}

Audio::~Audio() = default;

void Audio::SetVolume(std::string_view group, float decibels) {
    // Stored before the loop, because GainOf reads it back for the voices that are already
    // sounding.
    volumes_.insert_or_assign(std::string(group), std::clamp(decibels, kOffDecibels, 0.0f));
    for (const Play& play : plays_) output_->Adjust(play.voice, GainOf(play), play.source->Pan());
}

float Audio::Volume(std::string_view group) const {
    const auto entry = volumes_.find(group);
    return entry == volumes_.end() ? 0 : entry->second;
}

float Audio::ClipSeconds(std::string_view clip) {
    const auto& files = FilesOf(clip);
    return files.empty() ? 0 : output_->Seconds(files.front());
}

const std::vector<std::filesystem::path>& Audio::FilesOf(std::string_view clip) {
    const auto known = files_.find(clip);
    // An empty list is kept too, so a missing name is searched for and reported only once. Map
    // entries do not move, so the reference outlives later additions.
    return known != files_.end() ? known->second : files_.emplace(clip, FindFiles(clip)).first->second;
}

float Audio::GainOf(const Play& play) const {
    const float decibels = Volume(play.source->Group());
    // The floor is true silence; the formula alone would still give 0.0001 at -80. At -20 it gives
    // 0.1, which a source volume of 0.5 brings to 0.05.
    if (decibels <= kOffDecibels) return 0;
    return std::pow(10.0f, decibels / 20) * play.source->Volume() * play.crowdGain;
}

void Audio::Start(const AudioSource& source) {
    const auto& files = FilesOf(source.clip);
    if (files.empty()) return;
    const auto& file = files[World::Current().cosmetic.Int(0, static_cast<int>(files.size()))];
    played.Raise(source.clip);

    // Ended voices go first, or they would count towards the family's limit and the crowd.
    std::erase_if(plays_, [this](const Play& play) { return !output_->IsPlaying(play.voice); });
    Play play{0, &source, FamilyOf(source.clip), 1};
    // At the limit the new sound is dropped and the older ones play on.
    if (std::cmp_greater_equal(std::ranges::count(plays_, play.family, &Play::family), kMostPlaysOfOneClip)) return;

    // Counts the new sound as well: as the 24th it gets sqrt(6 / 24) = 0.5. Loops count but keep
    // full gain. The factor is stored with the play, so later adjustments keep it.
    const auto crowd = static_cast<float>(plays_.size() + 1);
    if (!source.loop && crowd > kPlaysAtFullGain) play.crowdGain = std::sqrt(kPlaysAtFullGain / crowd);
    play.voice = output_->Play(file, source.loop, GainOf(play), source.Pan());
    if (play.voice != 0) plays_.push_back(std::move(play));
}

void Audio::Adjust(const AudioSource& source) {
    for (const Play& play : plays_) {
        if (play.source == &source) output_->Adjust(play.voice, GainOf(play), source.Pan());
    }
}

void Audio::Stop(const AudioSource& source) {
    // One source can have several records through PlayOverlapping, and all of them are stopped and
    // dropped.
    std::erase_if(plays_, [&](const Play& play) {
        if (play.source == &source) output_->Stop(play.voice);
        return play.source == &source;
    });
}

bool Audio::IsPlaying(const AudioSource& source) const {
    // A record can outlast its sound until the next Start, so the output is asked as well.
    return std::ranges::any_of(
        plays_, [&](const Play& play) { return play.source == &source && output_->IsPlaying(play.voice); });
}

}  // namespace engine
