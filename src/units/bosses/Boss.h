#pragma once

#include "foundation/PlayContext.h"
#include "units/base/Monster.h"

namespace game {

// Base of the four story bosses. A fallen boss stays on the field. Template fields: the sounds "roar" and "death".
class Boss : public Monster {
public:
    void Configure(const Config& fields) override;
    void Kill(UnitBase* source, bool knock, bool withDivinePunishment) override;

protected:
    // Takes the field where `args` says, with the stats of `row`.
    void Enter(const Character& row, const SpawnArgs& args);

    void Animate(Act act, Action onComplete) override;

    // Ends whatever of its own would otherwise go on after its death or the battle's end.
    virtual void StandDown() { StopRoutines(); }

    // The entry of one of the row's lists, or its last if the list is too short.
    static float EntryOf(const std::vector<float>& values, int index);

    // +1 while it looks along x, -1 while it looks back.
    float Facing() const { return std::copysign(1.0f, GetNode().scale.x); }

    STORYMODE mode = STORYMODE::NORMAL;
    std::string roar;

private:
    std::string death;
};

}  // namespace game
