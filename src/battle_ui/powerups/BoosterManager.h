#pragma once

#include "foundation/Singleton.h"

namespace game {

// The power-ups at work in a battle.
class BoosterManager : public SingletonComponent<BoosterManager> {
public:
    // The units read these in every frame.
    bool wasUseSwordmanRage = false;
    bool wasMinerGoldRush = false;
};

}  // namespace game
