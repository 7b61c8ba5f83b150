#pragma once

#include "units/base/UnitBase.h"

namespace game {

// What the archers of the army and of the statue shoot with.
struct Bow {
    static constexpr float ARROW_START_Y = 0.7f;

    std::string arrowTemplate;
    Names listSfxArrow;

    void Configure(const Config& fields);
    void Shoot(UnitBase& archer, UnitBase& target, bool isArcherRain) const;
};

}  // namespace game
