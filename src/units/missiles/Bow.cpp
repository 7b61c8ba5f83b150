/*
 * Reads the arrow template and sound names, and shoots by spawning an Arrow above the archer's
 * position with the archer's current damage.
 */
#include "units/missiles/Bow.h"

#include "units/missiles/Arrow.h"

namespace game {

void Bow::Configure(const Config& fields) {
    fields.Read("arrowTemplate", arrowTemplate);
    fields.Read("listSfxArrow", listSfxArrow);
}

void Bow::Shoot(UnitBase& archer, UnitBase& target, bool isArcherRain) const {
    Spawn<Arrow>(arrowTemplate)
        .Spawn(archer, target, archer.damage, archer.x, archer.y + ARROW_START_Y, archer.z, isArcherRain);
}

}  // namespace game
