#pragma once

#include <memory>

#include "units/UnitType.h"

namespace game {

class UnitBase;

// The moments of a unit's life at which its skin may act.
class SkinSystemBehavior {
public:
    virtual ~SkinSystemBehavior() = default;

    virtual void Spawn(UnitBase& target) = 0;

    // The wearer's blow has taken `damage` off `target`, which has not been killed yet, whatever its health.
    virtual void Attack(UnitBase& target, float damage) = 0;

    // The wearer has been hit, and has not been killed yet either.
    virtual void Damaged(UnitBase& owner) = 0;
};

// What a skin does in a fight; by itself, nothing. A unit gets a new one at every spawn.
class SkinSystemBase : public SkinSystemBehavior {
public:
    explicit SkinSystemBase(int chance = 0, UnitSkin immune = UnitSkin::NONE)
        : probability(chance), skinCounter(immune) {}

    const int probability;       // in percent
    const UnitSkin skinCounter;  // those who wear it are immune; NONE for nobody

    void Spawn(UnitBase& /*target*/) override {}
    void Attack(UnitBase& /*target*/, float /*damage*/) override {}
    void Damaged(UnitBase& /*owner*/) override {}

protected:
    // Each call is a throw of the dice.
    bool IsSuitableTarget(const UnitBase& unit) const;
    bool IsSuitableOwner(const UnitBase& unit) const;
};

// `owner` is null for a figure that is only shown.
std::unique_ptr<SkinSystemBase> MakeSkinSystem(UnitSkin skin, UnitBase* owner);

}  // namespace game
