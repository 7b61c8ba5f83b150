#pragma once

#include "units/base/UnitBase.h"

namespace game {

// Base of the kinds that march in their side's formation.
class Soldier : public UnitBase {
public:
    void Spawn(const SpawnArgs& args) override;

    // A soldier always goes at its walking speed, and holds a place ahead of its slot while it defends.
    bool MoveToward(float targetX, float targetZ, bool prioritizeZ, float overrideSpeed = 0) override;

protected:
    explicit Soldier(float defendLead) : defendLead_(defendLead) {}

    virtual bool IsDefending() const;

    // Whether it steps into its own lane first, instead of walking straight to its slot.
    virtual bool KeepsLane() const { return IsDefending(); }

private:
    float defendLead_;
};

}  // namespace game
