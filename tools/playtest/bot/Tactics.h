#pragma once

#include <optional>
#include <vector>

#include "battle/BattleTypes.h"

namespace game {

// What a sensible player would do in the running battle, judged from what is on the field at this moment.
class Tactics {
public:
    Tactics();

    // The unit to pay for now, out of those on offer; nothing while it is better to save.
    std::optional<UnitType> Recruit(const std::vector<UnitType>& onOffer) const;

    GlobalOrder Order() const;

private:
    bool WantsMiner() const;
    bool IsThreatened() const;
    bool IsShortOfTime() const;
    float Defences() const;

    float own_ = 0;  // the strength of each side's fighters
    float enemy_ = 0;
    float invaders_ = 0;  // the part of the enemy's that is in the player's half
};

}  // namespace game
