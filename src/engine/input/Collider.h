#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A box on the field that taps and triggers can find. Its tag is its node's. Template fields: "size", "offset".
class Collider : public Component {
public:
    Vec2 size{1};
    Vec2 offset{0};  // of its centre from the node

    void Configure(const Config& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // In the world.
    Rect Bounds() const;
};

// The active collider under a point of the world; of several, the one whose centre is nearest.
Collider* ColliderAt(Vec2 point);

// A collider that reports, late in the frame, each collider that has come to overlap it. Those that are inside when it
// is enabled count as entering.
class Trigger : public Collider {
public:
    Event<Collider&> entered;

    void OnDisable() override;
    void OnLateUpdate() override;

private:
    std::vector<Handle<Collider>> inside_;
};

}  // namespace engine
