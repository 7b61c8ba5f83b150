#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace engine {
class Collider;
}

namespace game {

class UnitBase;

// An area that hurts each unit whose hitbox enters its Trigger and has the same tag as its node.
// Template fields: "canTriggerOnSameTarget" (false: once a cast).
class SkillArea : public Component {
public:
    Event<> onCollision;

    void Configure(const Config& fields) override;
    void OnEnable() override;

    void Cast(UnitBase& unitOwner, float skillDamage, bool isKnockback);
    void Disable();

private:
    void OnContact(Collider& collider);

    bool canTriggerOnSameTarget = false;
    std::vector<Handle<Collider>> enemyColliders;  // those hit in this cast
    Handle<UnitBase> owner;
    float damage = 0;
    bool knockback = false;
};

}  // namespace game
