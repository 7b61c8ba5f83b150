/*
 * Times and ends short-lived effects that come from a pool. Both timed components count down in
 * OnUpdate and give their node back with Despawn, while ParticleContainer only gathers systems and
 * stops them. Since nodes are reused, the countdown is set again at each OnEnable or Init and not
 * once at creation.
 */
#include "foundation/addons/EffectAddons.h"

#include "engine/render/TextRenderer.h"

namespace game {

void ParticleAddon::Configure(const Config& fields) {
    fields.ReadOptional("AutoDelAfterParticleDone", AutoDelAfterParticleDone);
    fields.ReadOptional("DelTimeInput", DelTimeInput);
    fields.ReadOptional("ReplayWhenEnabled", ReplayWhenEnabled);
    fields.ReadOptional("NotKill", NotKill);
}

void ParticleAddon::OnEnable() {
    // With AutoDelAfterParticleDone off and DelTimeInput left at -1, the countdown starts below
    // zero and the effect ends at its first update.
    _temp_delTime = AutoDelAfterParticleDone ? GetNode().Get<ParticleSystem>().Duration() : DelTimeInput;
    if (!ReplayWhenEnabled) return;
    for (ParticleSystem* system : GetNode().FindAll<ParticleSystem>()) system->Play();
}

void ParticleAddon::OnUpdate() {
    if (_temp_delTime >= 0) {
        _temp_delTime -= DeltaTime();
    } else if (NotKill) {
        GetNode().SetActive(false);
    } else {
        Despawn(GetNode());
    }
}

void ParticleContainer::AutoAdd() {
    pars = {GetNode().Find<ParticleSystem>()};
    for (const auto& child : GetNode().Children()) pars.push_back(child->Find<ParticleSystem>());
    // A node or child without a particle system yields a null pointer; removing those lets Stop
    // call through every entry unchecked.
    std::erase(pars, nullptr);
}

void ParticleContainer::Stop() {
    for (ParticleSystem* system : pars) system->Stop();
}

void FloatingTextAddon::OnUpdate() {
    _temp_disTime -= DeltaTime();
    // Before Init the time is already at zero, but End then does nothing because isIni is false.
    if (_temp_disTime <= 0) End();
}

void FloatingTextAddon::Init(std::string text, float despawnTime) {
    GetNode().Get<TextRenderer>().text = std::move(text);
    _temp_disTime = despawnTime;
    isIni = true;
}

void FloatingTextAddon::End() {
    // End is reached from the countdown and from OnDisable. The flag is cleared before Despawn, so
    // a disable caused by the despawn itself cannot return the node twice.
    if (std::exchange(isIni, false)) Despawn(GetNode());
}

}  // namespace game
