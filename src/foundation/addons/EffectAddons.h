#pragma once

#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "foundation/Prelude.h"

namespace game {

// Ends a pooled particle effect when its particle system's duration, or a time of its own, has passed.
class ParticleAddon : public Component {
public:
    void Configure(const Config& fields) override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    bool AutoDelAfterParticleDone = true;
    float DelTimeInput = -1;
    bool ReplayWhenEnabled = false;
    bool NotKill = false;  // only deactivates it
    float _temp_delTime = 0;
};

// The particle systems of a node and of its direct children, to be stopped together.
class ParticleContainer : public Component {
public:
    void OnCreate() override { AutoAdd(); }

    void AutoAdd();
    void Stop();

private:
    std::vector<ParticleSystem*> pars;
};

// A pooled text on the field that, once it has been given a time, goes back when that is over.
class FloatingTextAddon : public Component {
public:
    void OnUpdate() override;
    void OnDisable() override { End(); }

    void Init(std::string text, float despawnTime);

private:
    void End();

    bool isIni = false;
    float _temp_disTime = 0;
};

}  // namespace game
