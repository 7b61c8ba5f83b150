/*
 * Keeps one touch manager across scenes and marks the spot where a pointer begins. Marks are
 * pooled children of the manager and go back after half a second.
 */
#include "battle_ui/effects/TouchEffectManager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

constexpr float kMarkSeconds = 0.5f;

}  // namespace

TouchEffectManager& TouchEffectManager::Instance() {
    auto* live = World::Current().Find<TouchEffectManager>();
    return live ? *live : Instantiate<TouchEffectManager>("TouchEffectManager");
}

void TouchEffectManager::OnCreate() {
    // A second manager finds the live one and destroys itself before it can be kept across scenes.
    if (&Instance() != this) return Destroy();
    GetNode().KeepAcrossScenes();
}

void TouchEffectManager::OnUpdate() {
    for (const Pointer& pointer : The<Input>().Pointers()) {
        if (!pointer.began) continue;
        Despawn(Spawn(touchEff, ScreenLayerView().Inverse() * pointer.position, &GetNode()), kMarkSeconds);
    }
}

void TouchEffectManager::Init() {
    The<Pool>().Preload(touchEff, 1);
}

}  // namespace game
