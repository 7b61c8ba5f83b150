#pragma once

#include <string>
#include <vector>

#include "foundation/Prelude.h"

namespace game {

// A pooled effect that goes back by itself, `timeToDisappear` seconds after it came out.
class TimedEffect : public Component {
public:
    void Configure(const Config& fields) override { fields.Read("timeToDisappear", timeToDisappear); }
    void OnEnable() override { Despawn(GetNode(), timeToDisappear); }

protected:
    float timeToDisappear = 1;
};

// The puff of a blow that has landed.
class BloodEffect : public TimedEffect {};

// The flash where a magic missile starts.
class SoftStartEffect : public TimedEffect {};

// One blast of a falling statue.
class GoalExplosion : public TimedEffect {};

// Any other effect that lasts for a `duration`.
class DeSpawnFX : public TimedEffect {
public:
    void Configure(const Config& fields) override { fields.Read("duration", timeToDisappear); }
};

// Litter on the ground, which more often than not stays until the battle ends.
class BloodOnGroundEffect : public TimedEffect {
public:
    void OnEnable() override;
};

// A crack in the ground that fades, unless it is one of the few that stay.
class CrackEffect : public TimedEffect {
public:
    void Configure(const Config& fields) override;
    void OnEnable() override;

private:
    std::vector<std::string> spritesList;
    float timeToFade = 1;
    float alpha = 1;
    bool isLeave = false;
};

// The remains of a unit, which fade in, lie for a while and fade out.
class Corpse : public Component {
public:
    void Configure(const Config& fields) override { fields.Read("unitCorpseList", unitCorpseList); }

    void Enable(int SpriteType, float zScale);
    void Disable();

private:
    std::vector<std::string> unitCorpseList;
};

}  // namespace game
