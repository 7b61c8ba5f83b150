#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Emitter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace engine {

// Sprays sprites from its node; docs/art.md lists the template's fields. A particle's whole flight follows from the
// system's clock and seed, so nothing is simulated and a system that is not drawn costs nothing.
class ParticleSystem : public Renderer {
public:
    void Configure(const Config& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(Painter& painter, const Transform& place, Color tint) override;

    // Starts from the beginning. A system does so by itself whenever it is enabled, unless "playOnEnable" is false.
    void Play();

    // Emits no more; what is in the air flies on.
    void Stop();

    // Holds every particle where it is.
    void Pause();

    bool IsEmitting() const;

    // How long it emits; for a loop, the time from one burst to the next.
    float Duration() const { return duration_; }

    // The longest life of one of its particles.
    float StartLifetime() const;

private:
    double Age() const;

    std::vector<Emitter> emitters_;
    float duration_ = 1;
    bool loop_ = false;
    bool playOnEnable_ = true;
    Timing timing_ = Timing::Game;
    std::uint32_t seed_ = 0;
    std::optional<double> startedAt_;
    std::optional<double> stoppedAtAge_;
    std::optional<double> pausedAtAge_;
};

}  // namespace engine
