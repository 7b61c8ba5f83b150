/*
 * Plays one animation on the node's skeleton, then calls back and despawns the node. The named
 * helpers and the template's own animation end in the same overload.
 */
#include "battle_ui/effects/SkeletalVFX.h"

#include "engine/anim/Skeleton.h"

namespace game {

void SkeletalVFX::Configure(const Config& fields) {
    ObjectBase::Configure(fields);
    fields.ReadOptional("vfxAnimation", vfxAnimation);
}

void SkeletalVFX::PlayVFX(std::string_view anim, bool /*loop*/, Action onComplete, int priority) {
    const auto finish = [this, onComplete = std::move(onComplete)] {
        // The callback comes first, while the node is still out of the pool.
        Call(onComplete);
        Despawn(GetNode());
    };
    GetNode().Get<Skeleton>().PlayOnce(anim, finish, priority);
}

void SkeletalVFX::PlayVFX(bool loop, Action onComplete, int priority) {
    if (!vfxAnimation.empty()) PlayVFX(vfxAnimation, loop, std::move(onComplete), priority);
}

void SkeletalVFX::PlayVFXMine(float param) {
    Delay(param, [this] { SuportSetDelayAnimMiner(); });
}

}  // namespace game
