#pragma once

#include "units/base/UnitBase.h"

namespace game {

// What a monster is seen doing. Each kind answers those that it has clips for.
enum class Act { NONE, IDLE, MOVE, ATTACK, AOE_ATTACK, SKILL, CHARGE, SUMMON, INTRO, OUTRO, DEAD };

// Base of the story's bosses and their creatures. They fight for the enemy outside its army: they take no orders, wear
// no skins and are not counted, and a blow never knocks them over or shows a number. Their spawner lists them.
class Monster : public UnitBase {
public:
    void Hit(float blow, UnitBase& source, bool knock, bool counter, bool enableBlood) override;

    // Starts an act, unless it is the present one.
    void UpdateAnimation(Act act, Action onComplete = {});

protected:
    // Brings it to life with the stats of `row`.
    void Awaken(const Character& row, int level);

    // Plays the clips of an act that has just become the present one.
    virtual void Animate(Act act, Action onComplete) = 0;

    // What a blow does to the health, and to whatever else a kind lets it reach.
    virtual void Suffer(float blow, UnitBase& source);

    // The part of death that all kinds share.
    void LeaveBattle();

    // The standing enemies that pass `test`, in a list that is safe to deal blows from.
    std::vector<UnitBase*> EnemiesThat(const std::function<bool(const UnitBase&)>& test) const;

    const Character* baseStat = nullptr;
    Act currentAnimation = Act::NONE;

private:
    void Flinch();

    double nextFlashAt_ = 0;
};

}  // namespace game
