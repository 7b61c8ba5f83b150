/*
 * Keeps one shared list of enabled colliders, which point lookups and triggers scan from end to
 * end. Enabling adds a collider and disabling takes it out. A trigger compares this frame's
 * overlaps with those of the frame before, to report newcomers alone.
 */
#include "engine/input/Collider.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

struct ActiveColliders {
    std::vector<Collider*> all;
};

}  // namespace

void Collider::Configure(const Config& fields) {
    fields.ReadOptional("size", size);
    fields.ReadOptional("offset", offset);
}

void Collider::OnEnable() {
    The<ActiveColliders>().all.push_back(this);
}

void Collider::OnDisable() {
    std::erase(The<ActiveColliders>().all, this);
}

Rect Collider::Bounds() const {
    return GetNode().WorldTransform().Bounds(Rect::Around(offset, size));
}

Collider* ColliderAt(Vec2 point) {
    const auto distance = [&](const Collider* collider) { return glm::distance(collider->Bounds().Centre(), point); };
    Collider* nearest = nullptr;
    for (Collider* collider : The<ActiveColliders>().all) {
        if (!collider->Bounds().Contains(point)) continue;
        // The strict comparison leaves a tie with the collider that was enabled first.
        if (!nearest || distance(collider) < distance(nearest)) nearest = collider;
    }
    return nearest;
}

void Trigger::OnDisable() {
    Collider::OnDisable();
    // Otherwise a collider still inside when the trigger is enabled again would count as already
    // known.
    inside_.clear();
}

void Trigger::OnLateUpdate() {
    const Rect bounds = Bounds();
    // The overlaps are all gathered before a handler runs, because a handler that enables or
    // disables colliders changes the list being looped over.
    const std::vector<Handle<Collider>> before = std::exchange(inside_, {});
    for (Collider* other : The<ActiveColliders>().all) {
        if (other != this && bounds.Overlaps(other->Bounds())) inside_.emplace_back(other);
    }

    // Over a copy, since a handler may switch this trigger off or remove the others.
    for (const Handle<Collider>& other : std::vector(inside_)) {
        const bool isNew = std::ranges::find(before, other) == before.end();
        if (isNew && IsActive() && other && other->IsActive()) entered.Raise(*other);
    }
}

}  // namespace engine
