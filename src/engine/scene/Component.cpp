/*
 * Passes the node's active state on to the component's hooks, only when it flips.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace engine {

void Component::Destroy() {
    node_->Destroy();
}

void Component::RefreshActive() {
    const bool active = created_ && node_->IsActiveInScene();
    if (active == active_) return;
    // Set before the hooks, so that a nested call finds nothing to do.
    active_ = active;
    if (active) {
        if (!started_) World::Current().StartSoon(*this);
        OnEnable();
    } else {
        EndRoutines();
        OnDisable();
    }
}

}  // namespace engine
