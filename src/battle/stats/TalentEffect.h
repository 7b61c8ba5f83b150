#pragma once

#include <optional>
#include <string_view>

namespace game {

// What a value of a talent or of a unit skin changes. Most values are percents; UNITSTART, EXTRAMINION and EXTRAGOLD
// are plain amounts.
enum class TalentEffect {
    NONE,
    TRAINCOST,
    HP,
    ATK,
    ATKSPEED,
    MOVEMENTSPEED,
    UNITSTART,
    EXTRAMINION,
    EXTRAGOLD,
    DAMAGERECEIVED,
    MINIONATK,
    MINIONATKSPEED,
    MINIONMOVEMENTSPEED,
    MINIONHP,
    MINIONDAMAGERECEIVED,
};

// The effect that a table writes as `word`, in any case.
std::optional<TalentEffect> ParseTalentEffect(std::string_view word);

// The effect by which a mage's talent changes that stat of its minions. An effect without one is given back.
TalentEffect GetMinionTalentEffect(TalentEffect effect);

}  // namespace game
