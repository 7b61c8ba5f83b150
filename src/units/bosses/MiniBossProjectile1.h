#pragma once

#include "units/bosses/StatueShot.h"

namespace game {

// The pirate lord's bullet. Its picture flies to the left when it is not turned.
class MiniBossProjectile1 : public StatueShot {
public:
    void Cast(UnitBase& shooter, UnitBase& statue, float blow, Vec2 position);
};

}  // namespace game
