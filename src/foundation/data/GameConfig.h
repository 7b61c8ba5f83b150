#pragma once

#include "foundation/Singleton.h"
#include "foundation/data/Table.h"

namespace game {

// The table of general facts about the game. No rule depends on it.
class GameConfig : public Singleton<GameConfig> {
public:
    Table rows;

    void OnCreate() override { rows = ReadTable("GameConfig"); }
};

}  // namespace game
