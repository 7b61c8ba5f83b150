/*
 * Draws an aura in front of a followed renderer and sizes it regardless of its parent's scale. Set
 * sorts once, and OnLateUpdate sorts again while isUpdateOrder is on, since the followed order may
 * change.
 */
#include "battle_ui/effects/StatusOrder.h"

#include "engine/render/ParticleSystem.h"

namespace game {
namespace {

constexpr int kOrdersAbove = 5;

}  // namespace

void StatusOrder::OnCreate() {
    renderers = GetNode().FindAll<Renderer>();
    localScale = GetNode().scale;
}

void StatusOrder::OnLateUpdate() {
    if (isUpdateOrder) Sort();
}

void StatusOrder::Set(Renderer* renderer, float scaleRate, bool updateOder) {
    meshRenderer = renderer;
    isUpdateOrder = updateOder;
    // Starts from the scale stored in OnCreate, so that repeated calls do not compound.
    SetFieldScale(GetNode(), localScale * scaleRate);
    Sort();
}

void StatusOrder::Despawn() {
    engine::Despawn(GetNode());
}

void StatusOrder::DespawnWithParticleLifeTime() {
    SetFieldScale(GetNode(), localScale);
    engine::Despawn(GetNode(), GetNode().Get<ParticleSystem>().StartLifetime());
}

void StatusOrder::Sort() {
    if (!meshRenderer) return;
    for (Renderer* renderer : renderers) renderer->sortingOrder = meshRenderer->sortingOrder + kOrdersAbove;
}

void SetFieldScale(Node& node, Vec2 scale) {
    // A parent scaled by 2 turns a wanted 3 into 1.5; a length of zero is not divided by.
    const float inherited = glm::length(node.Parent()->WorldTransform().yAxis);
    node.scale = inherited > 0 ? scale / inherited : scale;
}

}  // namespace game
