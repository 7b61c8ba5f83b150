/*
 * Keeps a clip's clock and hands the pose it points at to the figure for drawing and measuring.
 * Play sets track_, Advance moves it each update and raises events and completions, and
 * CurrentStance joins it with the clip being faded out. Handlers run in the middle of Advance and
 * may call Play or Clear, so generation_ goes up with each change of clip and is checked after
 * each event.
 */
#include "engine/anim/Skeleton.h"

#include <fmt/core.h>

#include "engine/render/Painter.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Sums of frames fall just short of round times, which would put an event or an end one frame late.
constexpr float kTimeTolerance = 1e-4f;
constexpr float kFlashSeconds = 0.18f;

// Moments of a clip that are measured for its bounds: enough to catch the far end of every swing of a loop.
constexpr int kBoundsSamples = 32;

// No piece of any figure or effect is further from its node than this.
constexpr Rect kReach{{-9, -12}, {9, 16}};

}  // namespace

// The rig goes before the skins, because SetRig puts a new Figure in place and skins worn earlier
// would be lost with the old one.
void Skeleton::Configure(const Config& fields) {
    Renderer::Configure(fields);
    if (fields.Has("rig")) SetRig(fields.Get<std::string>("rig"));
    if (fields.Has("skins")) SetSkins(fields.Get<std::vector<std::string>>("skins"));
    fields.ReadOptional("team", teamColor);
    fields.ReadOptional("timing", timing);
    fields.ReadOptional("clip", defaultClip_);
    fields.ReadOptional("loop", defaultLoop_);
    fields.ReadOptional("rate", defaultRate_);
    rate = defaultRate_;
}

void Skeleton::OnEnable() {
    Renderer::OnEnable();
    // A figure that kept its clip through OnDisable goes on with it; the default clip starts only
    // when there is none.
    if (!track_.clip && !defaultClip_.empty()) Play(defaultClip_, {.loop = defaultLoop_});
}

void Skeleton::OnDisable() {
    Renderer::OnDisable();
    if (layer == Layer::Widget) return;  // a menu's figure goes on where it was when its page comes back
    Clear();
    rate = defaultRate_;
    stateRate = 1;
    flashedAt_.reset();
}

void Skeleton::OnUpdate() {
    if (track_.clip) Advance(timing == Timing::Game ? DeltaTime() : static_cast<float>(kFrameSeconds));
}

void Skeleton::Draw(Painter& painter, const Transform& place, Color tint) {
    // kReach is a fixed rectangle, so a figure out of view is passed over without its pose being
    // worked out.
    if (!painter.Sees(place, kReach)) return;
    Paint paint{tint, teamColor};
    // Falls in a straight line from 1 at the flash: 0.09 s later it is 1 - 0.09 / 0.18 = 0.5. It
    // goes by real time, so neither rate changes its pace.
    if (flashedAt_) paint.flash = 1 - static_cast<float>(World::Current().time.real - *flashedAt_) / kFlashSeconds;
    figure_.Draw(painter, place * kFromPixels, CurrentStance(), paint);
}

void Skeleton::SetRig(std::string_view name) {
    // Cleared first, so that neither track_ nor fadingFrom_ goes on pointing at a clip of the
    // former rig.
    Clear();
    figure_ = Figure(Rig::Named(name));
    ++dressing_;
}

void Skeleton::SetSkins(const std::vector<std::string>& names) {
    figure_.Wear(names);
    ++dressing_;
}

void Skeleton::Play(std::string_view clipName, Playback playback) {
    if (track_.clip && playback.priority < playback_.priority) return;
    // The clip keeps its place in time here, and of the new request mixSeconds is not taken over.
    if (IsPlaying() && track_.clip->name == clipName) {
        playback_.loop = playback.loop;
        playback_.priority = playback.priority;
        if (playback.onComplete) playback_.onComplete = std::move(playback.onComplete);
        return;
    }

    // The lookup comes before any state changes, so a missing clip leaves the present one playing.
    const Clip* clip = GetRig() ? GetRig()->FindClip(clipName) : nullptr;
    if (!clip) {
        return World::Current().resources.ReportMissing("clip",
                                                        fmt::format("{}:{}", GetRig() ? GetRig()->name : "", clipName));
    }
    // A clip that is replaced before it has really shown is not the one to fade from.
    if (CurrentStance().share < 0.5f) fadingFrom_ = track_;
    // Reset only after CurrentStance has been read, since the share depends on it. With a mix of
    // 0.12 s, a clip replaced after 0.03 s still has a share of 0.75 for the older one, which
    // stays the source of the fade; after 0.09 s the share is 0.25 and the replaced clip becomes
    // the source.
    fadedSeconds_ = 0;
    track_ = {clip, 0};
    playback_ = std::move(playback);
    finished_ = false;
    nextEvent_ = 0;
    ++generation_;
}

void Skeleton::PlayOnce(std::string_view clip, Action onComplete, int priority) {
    Play(clip, {.onComplete = std::move(onComplete), .priority = priority});
}

// finished_ and nextEvent_ may stay as they are: without a clip nothing plays, and Play resets
// both.
void Skeleton::Clear() {
    track_ = {};
    fadingFrom_ = {};
    playback_ = {};
    ++generation_;
}

bool Skeleton::HasClip(std::string_view clip) const {
    return GetRig() && GetRig()->FindClip(clip);
}

float Skeleton::ClipLength(std::string_view clip) const {
    return HasClip(clip) ? GetRig()->FindClip(clip)->length : 0;
}

std::string_view Skeleton::CurrentClip() const {
    return track_.clip ? std::string_view(track_.clip->name) : "";
}

void Skeleton::Flash() {
    flashedAt_ = World::Current().time.real;
}

Vec2 Skeleton::BonePosition(std::string_view bone) const {
    const auto pixels = figure_.BonePosition(bone, CurrentStance());
    if (!pixels) World::Current().resources.ReportMissing("bone", bone);
    return GetNode().WorldTransform() * (kFromPixels * pixels.value_or(Vec2{0}));
}

Rect Skeleton::RestBounds() const {
    return kFromPixels.Bounds(figure_.Bounds({}));
}

Rect Skeleton::Bounds() const {
    return kFromPixels.Bounds(figure_.Bounds(CurrentStance()));
}

std::vector<ShownPiece> Skeleton::SolidPieces() const {
    std::vector<ShownPiece> pieces = figure_.Pieces(CurrentStance(), true);
    for (ShownPiece& piece : pieces) piece.place = kFromPixels * piece.place;
    return pieces;
}

// Takes 33 poses, both ends included, so a clip of 2 s is measured every 0.0625 s. The fade from
// an earlier clip is left out. Empty poses are skipped, and the optional keeps the union from
// starting at an empty rectangle.
Rect Skeleton::ClipBounds() const {
    if (!track_.clip) return RestBounds();
    std::optional<Rect> bounds;
    for (int sample = 0; sample <= kBoundsSamples; ++sample) {
        const float time = track_.clip->length * static_cast<float>(sample) / kBoundsSamples;
        const Rect pose = figure_.Bounds({.now = {track_.clip, time}});
        if (pose.IsEmpty()) continue;
        bounds = bounds ? bounds->Union(pose) : pose;
    }
    return kFromPixels.Bounds(bounds.value_or(Rect{}));
}

void Skeleton::Advance(float seconds) {
    const float step = seconds * rate * stateRate;
    // Written this way round so that a NaN step is turned away along with zero and negative ones.
    // The fade stands still then too.
    if (!(step > 0)) return;
    // A slow rate does not draw out the fade, but a fast one shortens it. It is counted before the
    // test of finished_, so a fade outlasts a clip that is shorter than it.
    fadedSeconds_ += std::max(step, seconds);
    if (finished_) return;

    const float length = track_.clip->length;
    const float time = track_.time + step;
    // Only the stored time is held to the clip's length; the unclamped one decides below which
    // events are due and how far a loop has run over.
    track_.time = std::min(time, length);
    if (!RaiseEventsUpTo(time) || time + kTimeTolerance < length) return;

    if (playback_.loop) {
        // At most one pass ends in a frame, however short the clip or high the rate.
        track_.time = length > 0 && std::isfinite(time) ? std::fmod(std::max(time - length, 0.0f), length) : 0;
        // With a length of 1, a time of 1.02 wraps to 0.02 and 2.5 wraps to 0.5 with a single
        // completion. Events between the start and the wrapped time are raised by the next
        // Advance.
        nextEvent_ = 0;
        // Called through a copy, since the handler may call Play and so replace playback_ while it
        // runs.
        Call(Action(playback_.onComplete));
    } else {
        finished_ = true;
        // finished_ is set and the stored action emptied before the call, so the handler can start
        // the same clip again, and a completion it gives is not wiped afterwards.
        Call(std::exchange(playback_.onComplete, {}));
    }
}

// False when a handler has changed the clip.
bool Skeleton::RaiseEventsUpTo(float time) {
    const unsigned generation = generation_;
    const auto& events = track_.clip->events;
    while (nextEvent_ < events.size() && events[nextEvent_].time <= time + kTimeTolerance) {
        // The index moves on before the handler runs. An event is thus not raised twice, and the 0
        // that a Play inside the handler sets is kept.
        clipEvent.Raise(events[nextEvent_++].name);
        // A widget that is disabled keeps its clip and generation, so IsActive is needed as well.
        // Its remaining events follow when it runs again.
        if (generation != generation_ || !IsActive()) return false;
    }
    return true;
}

Stance Skeleton::CurrentStance() const {
    // A mix of 0 seconds never counts as fading, which also keeps the division below from dividing
    // by zero. The older clip stays at the moment where it was replaced, as Advance moves only
    // track_.
    const bool fading = fadingFrom_.clip && fadedSeconds_ < playback_.mixSeconds;
    return {track_, fadingFrom_, fading ? 1 - fadedSeconds_ / playback_.mixSeconds : 0};
}

}  // namespace engine
