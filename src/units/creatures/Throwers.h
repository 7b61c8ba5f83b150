#pragma once

#include "units/creatures/MeleeCreatures.h"

namespace game {

// Base of the creatures that fight from a distance. Template fields: "projectile".
class Thrower : public ChapterOneUnitBase {
public:
    void Configure(const Config& fields) override;

protected:
    using ChapterOneUnitBase::ChapterOneUnitBase;

private:
    void Strike() override;

    std::string projectile;
};

// The stump, which throws burrs.
class Unit4C1 : public Thrower {
public:
    Unit4C1() : Thrower({.statRow = 12}) {}
};

// The toadstool matron. She blows poisonous spores, and calls a group of sporelings whenever she has none left.
// Template fields: "ally", "alliesNumber", the sound "call".
class Unit5C1 : public Thrower {
public:
    Unit5C1() : Thrower({.statRow = 14}) {}

    void Configure(const Config& fields) override;
    void OnEnable() override { alliesCounter = 0; }

    void MyAllyDied();

private:
    void OnSprouted() override { TrySummonMyAllies(); }
    void TrySummonMyAllies();
    Routine SummonGroup();

    std::string ally;
    std::string call;
    int alliesNumber = 0;   // in a group
    int alliesCounter = 0;  // alive
};

// The sporeling, which fights as the snapper does.
class Unit6C1 : public Unit1C1 {
public:
    Unit6C1() : Unit1C1({.statRow = 16, .larger = 0.2f}) {}

    void Kill(UnitBase* source, bool knock, bool withDivinePunishment) override;
    void SetMaster(Unit5C1& master) { unitMaster = master; }

private:
    Handle<Unit5C1> unitMaster;
};

}  // namespace game
