#pragma once

#include "foundation/player/PlayerData.h"

namespace game {

// Stands first in every scene, so that a new day is noticed at the first scene change after midnight.
class DayCheck : public Component {
public:
    void OnCreate() override { PlayerData::Instance().Reload(); }
};

}  // namespace game
