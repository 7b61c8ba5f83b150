/*
 * Writes small tables of units, talents and skins into the fixture folder, where they stand in
 * front of the real ones. This happens in the constructor, before a test can start the game, so
 * the game loads these numbers.
 */
#include "support/ProgressionTest.h"

namespace game {

ProgressionTest::ProgressionTest() {
    std::string units =
        "value_2|value_3|value_4|value_5|value_6|unit_counter|unit_advantage|name|delay_atk|range|range_see|population|"
        "id|level_unlock|atk|speed|speed_atk|heath|price|value_1";
    // Each row fills the last eight columns, from id to value_1, and the format string below fills
    // the twelve before them. "6|5|50|2|1|200|800|2" is id 6, unlocked at level 5, with atk 50,
    // heath 200 and price 800. Ids 9 and 10 come twice and are told apart by their heath, 901 and
    // 902 or 1001 and 1002.
    for (const char* row : {"0|0|0|0|1|1000|0|2", "1|0|10|2|1|100|0|0", "2|0|20|2|1|100|25|0", "3|0|20|2|1.2|100|125|0",
                            "4|2|20|2|1|100|200|0", "5|3|20|2|1|100|400|0", "6|5|50|2|1|200|800|2",
                            "7|12|20|2|1|100|1000|4", "8|5|10|2|1|55|0|0", "9|0|1|1|1|901|0|0", "10|0|1|1|1|1001|0|0",
                            "9|0|1|1|1|902|0|0", "10|0|1|1|1|1002|0|0"}) {
        units += fmt::format("\n1|1|0|0|0|6,7|none|unit|0|1|5|1|{}", row);
    }
    WriteTable("ChacterData", units);

    // Row 14 has a word in place of its unlock level, and row 11 names both ATK and atk, so
    // whatever reads this table meets a level that is no number and effects in mixed case.
    WriteTable("TalentData", R"(id|unit|unlockLevel|type|effect1|value1|effect2|value2|effect3|value3|name|desc|idea
        1|miner|5|common|price|-10|none|0|none|0|||
        11|swordman|10|common|hp|10|ATK|10|atk|5|||
        12|swordman|5|SPECIAL|startamount|1.9|receiveddamage|-50|startamount|2|||
        13|swordman|30|common|receiveddamage|-15|movespeed|50|atkspeed|50|||
        14|swordman|broken|common|hp|1|none|0|none|0|||
        41|mage|5|common|minionatk|50|atk|10|startamount|1|||
        61|Statue|5|common|hp|15|extrabonusgold|0.5|atk|100|||)");

    // Each value stands before its effect. Bronze names hp twice, with 10 and with 50.
    WriteTable("PriceOfSkin", R"(Id|Name|Coin|Gem|value_0|effect_0|value_1|effect_1|value_2|effect_2
        0|Classic|0|0|0|hp|10|atk|0|none
        1|Bronze|1000|0|10|hp|50|hp|0|none
        2|Silver|2000|0|20|atk|-20|price|-10|receiveddamage
        3|Golden|0|2000|10|movespeed|0|none|0|none
        4|Stone|0|600|30|hp|0|none|0|none)");

    WriteTable("SkinStatueData", R"(#|Statue|value_0|value_1|value_2|value_3
        1|Default||||
        3|Unknown|1|1|1|1
        8|KingMidas|500|5|100|10)");
}

void ProgressionTest::WriteTable(std::string_view name, std::string_view lines) {
    const std::vector<std::string> rows = Split(lines, '\n');
    const std::vector<std::string> columns = Split(rows.front(), '|');
    Json table = Json::array();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Rows are trimmed, so they may be indented, but the line of column names is not and has
        // to begin right after the opening bracket. A row may have fewer cells than there are
        // columns; one with more throws at columns.at(). Every cell is stored as text, numbers
        // too.
        const std::vector<std::string> cells = Split(Trim(rows[i]), '|');
        for (std::size_t column = 0; column < cells.size(); ++column) table[i - 1][columns.at(column)] = cells[column];
    }
    files.Write(fmt::format("Data/{}.txt", name), table.dump());
}

void ProgressionTest::SetTechnology(TechnologyType kind, int amount) {
    CharacterData::Instance().DataTechnology(kind)->amount = amount;
}

}  // namespace game
