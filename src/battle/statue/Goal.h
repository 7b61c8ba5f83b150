#pragma once

#include <string>
#include <vector>

#include "units/UnitBase.h"

namespace game {

// The statue at each end of the field. It is a unit that never moves: it pays its side's income, and its fall ends
// the battle. The enemy's calls for reinforcements, once, when it is badly hurt.
class Goal : public UnitBase {
public:
    bool reinforcementCalled = false;
    bool activeImmotal = false;  // hits are ignored
    bool inDanger = false;       // the alarm of the first hit has been given

    void SetSkin(const std::string& skinName);
    void SetSkinLikePlayer();

    void ShowShield();
    void ActiveStatueDefense(float duration);

    // From now on pays `value` more to its side every five seconds.
    void UpdateGoldBonus(int value);
};

}  // namespace game
