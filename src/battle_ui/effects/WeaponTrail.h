#pragma once

#include <string>
#include <vector>

#include "foundation/Prelude.h"

namespace game {

// The streak that follows a unit's swing. It stands on a child of the unit, beside a Skeleton of its own.
class WeaponTrail : public Component {
public:
    void Configure(const Config& fields) override { fields.ReadOptional("trails", trails); }

    // Plays trail `i`, or the first one when there are not that many, just in front of the unit's `order`.
    void Active(int i, int order, float animationSpeed);

private:
    std::vector<std::string> trails;
};

}  // namespace game
