#pragma once

#include "battle/stats/CharacterData.h"
#include "support/GameTest.h"

namespace game {

// The game on small unit, talent and skin tables of round numbers, which tuning the real ones does not disturb.
class ProgressionTest : public GameTest {
protected:
    ProgressionTest();

    // Writes a table from lines of cells joined by '|', the first of which names the columns.
    void WriteTable(std::string_view name, std::string_view lines);

    static Character& Row(UnitType type) { return CharacterData::Instance().GetData(type); }
    static void SetTechnology(TechnologyType kind, int amount);
};

}  // namespace game
