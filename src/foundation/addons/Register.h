#pragma once

#include "foundation/Catalogue.h"
#include "foundation/addons/EffectAddons.h"
#include "foundation/addons/ScreenAddons.h"
#include "foundation/addons/StatsRecord.h"
#include "foundation/addons/TweenAddons.h"

namespace game {

// Enters the small components that any template or layout may carry.
inline void RegisterAddons(Catalogue& catalogue) {
    catalogue.AddComponents<CameraAuto, FloatingTextAddon, ParticleAddon, ParticleContainer, ReplayTween, ResponsiveUI,
                            StatsRecord, TweenAnimation, TweenRestartAddon>();
}

}  // namespace game
