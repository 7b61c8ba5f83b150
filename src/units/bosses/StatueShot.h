#pragma once

#include "foundation/Prelude.h"

namespace game {

class UnitBase;

// Base of what a boss sends straight at a statue's chest. Its child "display" is seen until it strikes, and its child
// "hit" from then on. It is back in the pool a little later.
class StatueShot : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;

protected:
    void Aim(UnitBase& shooter, UnitBase& statue, float blow);
    Vec2 AimPoint() const { return aimPoint_; }
    void Fly(float seconds);
    virtual void OnHit();

    Node* display = nullptr;
    Node* hit = nullptr;

private:
    Handle<UnitBase> owner;
    Handle<UnitBase> target;
    float damage = 0;
    Vec2 aimPoint_{0};
};

}  // namespace game
