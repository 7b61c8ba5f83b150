/*
 * Feeds CampaignHardData a table written by the test and reads it back through the singleton. Each
 * table file is put in place, or taken away, before Start, because the checks look at the table as
 * the game holds it after starting. The second test starts twice, so its two halves see different
 * tables.
 */
#include "home/hard_campaign/CampaignHardData.h"
#include "support/GameTest.h"

namespace game {
namespace {

using CampaignHardDataTest = GameTest;

TEST_F(CampaignHardDataTest, LevelsAreLookedUpByRowIndexAndNothingOutsideTheTable) {
    // A whole row, a malformed one and the whole row again with a stronger statue.
    const std::string row =
        R"({"id": "1", "level_type": "Normal", "time": "0", "boss_level": "0", "gold_start": "450", "player_gold_extra": "0", "enemy_gold_extra": "3", "enemy_statue_hp": "1600", "start_miner": "2", "level_message": "game_message_level_1", "win_reward": "gold_1200,gem_10,booster-rand_1", "lose_reward": "gold_100", "player_allow": "0,1,2,3,4,5", "enemy_allow": "0_2,1_2,2_2", "enemy_max_population": "15", "enemy_miner_limit": "3", "enemy_freeze_time": "68", "reinforcement": "1_2_6,2_2_1", "enemy_army": "1_2_3,2_2_1", "hp_call_reinforcement": "0.5", "immortal_time": "8", "map_id": "0", "ai_type": "1", "enemy_statue": "0_1", "wave_number": "0", "ai_config": "0.98_0.98_0.25_0.25", "max_gold_pile": "4", "enemy_skin": "BRONZE", "enemy_skins": ""})";
    std::string strong = row;
    // The quotes are part of the search, so six characters are replaced and only the whole value
    // 1600 can match.
    strong.replace(strong.find(R"("1600")"), 6, R"("2200")");
    // Both whole rows carry the id 1, so only the index can tell them apart: index 0 has a statue
    // of 1600, index 2 one of 2200.
    files.Write("Data/CampaignHardData.txt", "[" + row + R"(, {"id": "2", "time": "oops"}, )" + strong + "]");
    Start();
    const CampaignHardData& table = CampaignHardData::Instance();
    ASSERT_EQ(table.Levels().size(), 3u) << "a malformed row keeps its place";
    ASSERT_NE(table.GetLevel(2), nullptr);
    EXPECT_EQ(table.GetLevel(2)->enemyStatueHp, 2200);
    EXPECT_EQ(table.GetLevel(2)->mode, STORYMODE::HARD);
    // With three rows, -1 lies before the table and 3 just past it; 1 is the malformed row, which
    // is counted but gives no level.
    for (const int id : {-1, 1, 3}) EXPECT_EQ(table.GetLevel(id), nullptr) << id;
}

TEST_F(CampaignHardDataTest, AnEmptyTableGivesNoLevelsAndTheShippedOneIsWhole) {
    files.Write("Data/CampaignHardData.txt", "[]");
    Start();
    EXPECT_EQ(CampaignHardData::Instance().GetLevel(0), nullptr);

    // With the test's own file gone, the next Start reads the table that comes with the game.
    std::filesystem::remove(files.Path() / "Data/CampaignHardData.txt");
    Start();
    const CampaignHardData& shipped = CampaignHardData::Instance();
    EXPECT_EQ(shipped.Levels().size(), 20u);
    EXPECT_TRUE(std::ranges::all_of(shipped.Levels(), &Level::isPlayable));
    EXPECT_EQ(shipped.levelUnlockPlayer(UnitType::MAGE)->levelUnlock, 7);
    // No level unlocks the miner, so the result tests false and must be tested before it is
    // dereferenced.
    EXPECT_FALSE(shipped.levelUnlockPlayer(UnitType::MINER));
}

}  // namespace
}  // namespace game
