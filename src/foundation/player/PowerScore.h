#pragma once

#include <functional>

namespace game {

class Character;

// What one unit type brings to an army's power score.
struct Strength {
    float hp = 0;
    float damage = 0;
    float armour = 0;  // the share that is taken off every hit
};

// The score of an army, the player's or an opponent's, over all types from the statue's archers to the minions.
int PowerScore(const std::function<Strength(const Character&)>& strengthOf);

}  // namespace game
