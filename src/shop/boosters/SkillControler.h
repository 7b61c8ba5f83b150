#pragma once

#include <vector>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// One owned power-up in the booster shop's strip; a tap leads to its offer.
class Skill : public View {
public:
    int idPowerUp = -1;
    int boosterAmount = 0;
    int rank = 0;

    void Onclick() const;
    void OnCreate() override;
};

// The strip of owned power-ups, best grade first and in table order within a grade, and a word when there are none.
class SkillControler : public View {
public:
    void CheckDataAndSetUp();
    bool IsEmptyPowerUp() const;

    void OnEnable() override { CheckDataAndSetUp(); }

private:
    std::vector<Skill*> lsSkill;
};

}  // namespace game
