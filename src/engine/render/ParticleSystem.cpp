/*
 * Draws each emitter from the system's age, its seed and the age at which emission ends. Play
 * records the seed and the start, Stop and Pause record ages, and Draw combines them without
 * changing any.
 */
#include "engine/render/ParticleSystem.h"

#include <limits>

#include "engine/scene/World.h"

namespace engine {
namespace {

// No particle gets further from its system than this.
constexpr Rect kReach{{-8, -8}, {8, 8}};

}  // namespace

void ParticleSystem::Configure(const Config& fields) {
    Renderer::Configure(fields);
    fields.Read("emitters", emitters_);
    fields.ReadOptional("duration", duration_);
    fields.ReadOptional("loop", loop_);
    fields.ReadOptional("playOnEnable", playOnEnable_);
    fields.ReadOptional("timing", timing_);
    if (duration_ <= 0) fields.Fail("the duration must be above 0");
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable_) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    startedAt_.reset();
}

void ParticleSystem::Draw(Painter& painter, const Transform& place, Color tint) {
    if (!startedAt_ || !painter.Sees(place, kReach)) return;
    const double naturalEnd = loop_ ? std::numeric_limits<double>::infinity() : duration_;
    // A loop ends only when stopped. With a duration of 2, a stop at 0.5 makes the end 0.5.
    const double end = std::min(naturalEnd, stoppedAtAge_.value_or(naturalEnd));
    std::uint32_t seed = seed_;
    // Counting up gives each emitter its own seed, which depends on its position in the list.
    for (const Emitter& emitter : emitters_) emitter.Draw(painter, place, tint, ++seed, Age(), end, duration_);
}

void ParticleSystem::Play() {
    World& world = World::Current();
    seed_ = static_cast<std::uint32_t>(world.cosmetic.Int(0, std::numeric_limits<int>::max()));
    startedAt_ = world.time.On(timing_);
    // Left in place, an old stop or pause would apply to the new run.
    stoppedAtAge_.reset();
    pausedAtAge_.reset();
}

void ParticleSystem::Stop() {
    if (IsEmitting()) stoppedAtAge_ = Age();
}

void ParticleSystem::Pause() {
    // Pausing again keeps the first age, because Age already returns it.
    if (startedAt_) pausedAtAge_ = Age();
}

bool ParticleSystem::IsEmitting() const {
    return startedAt_ && !stoppedAtAge_ && (loop_ || Age() < duration_);
}

float ParticleSystem::StartLifetime() const {
    float longest = 0;
    for (const Emitter& emitter : emitters_) longest = std::max(longest, emitter.life.y);
    return longest;
}

double ParticleSystem::Age() const {
    // `startedAt_` is read even while paused, so callers must check that it is set.
    return pausedAtAge_.value_or(World::Current().time.On(timing_) - *startedAt_);
}

}  // namespace engine
