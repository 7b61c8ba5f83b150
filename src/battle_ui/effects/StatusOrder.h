#pragma once

#include "engine/render/Renderer.h"
#include "foundation/Prelude.h"

namespace game {

// A pooled aura that is drawn just in front of the unit that it follows.
class StatusOrder : public Component {
public:
    void OnCreate() override;
    void OnLateUpdate() override;

    // The aura becomes `scaleRate` times as large on the field as its template, whatever its parent's scale.
    void Set(Renderer* renderer, float scaleRate, bool updateOder);

    void Despawn();
    void DespawnWithParticleLifeTime();

private:
    void Sort();

    std::vector<Renderer*> renderers;
    Handle<Renderer> meshRenderer;
    Vec2 localScale{1};
    bool isUpdateOrder = false;
};

// Gives a node this size on the field, whatever its parent's scale. It goes on facing the way that its parent does.
void SetFieldScale(Node& node, Vec2 scale);

}  // namespace game
