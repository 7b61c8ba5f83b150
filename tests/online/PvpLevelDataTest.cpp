/*
 * Creates bots and checks their levels, names and talents, then follows a beaten conquer opponent
 * through saving and a restart. Random results are judged by the set of distinct values drawn.
 */
#include <set>

#include "online/pvp/PvpLevelData.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "support/GameTest.h"

namespace game {
namespace {

using enum UnitType;
using PvpLevelDataTest = GameTest;

TEST_F(PvpLevelDataTest, BotsStayNearThePlayerAndHaveANameWithoutATable) {
    files.Write("Data/NameData.txt", "[]");
    Start();
    UnitUpgrade::Instance().SetLevel(SWORD, 10);
    std::set<int> swordLevels;
    std::set<int> minerLevels;
    for (int i = 0; i < 100; ++i) {
        const auto bot = PvpLevelData::Instance().CreateAnOpponent();
        swordLevels.insert(bot->GetUnitLevel(SWORD));
        minerLevels.insert(bot->GetUnitLevel(MINER));
        ASSERT_EQ(bot->Name, "Player");
    }
    // A sword level of 10 gives bots of 8 to 12. The miner, left at its starting level, gives 0 to
    // 2, so no bot falls below zero.
    EXPECT_THAT(swordLevels, testing::ElementsAre(8, 9, 10, 11, 12));
    EXPECT_THAT(minerLevels, testing::ElementsAre(0, 1, 2));
}

TEST_F(PvpLevelDataTest, TalentsOpenEveryFiveShownLevelsAndNeverRepeat) {
    Start();
    const auto talents =
        PvpLevelData::GetRandomTalentForOpponentUnit({{SWORD, 3}, {ARCHER, 4}, {SPEAR, 9}, {MAGE, 900}});
    // Levels are stored one below the shown ones: 3 is shown as 4 and gives one talent, 4 as 5
    // gives two, 9 as 10 gives three, and 900 still gives three. GOAL is not passed in, yet has
    // one.
    for (const auto& [type, count] : {std::pair{SWORD, 1u}, {ARCHER, 2u}, {SPEAR, 3u}, {MAGE, 3u}, {GOAL, 1u}}) {
        std::set<int> ids;
        for (const TalentData& talent : talents.at(type)) ids.insert(talent.id);
        // A repeated talent would collapse in the set and leave the count short.
        EXPECT_EQ(ids.size(), count) << EnumName(type);
    }
}

TEST_F(PvpLevelDataTest, ADefeatedConquerOpponentIsKept) {
    Start();
    PvpLevelData& pvp = PvpLevelData::Instance();
    const auto bot = pvp.CreateAnOpponent();
    bot->skinStatue = 8;
    pvp.SetPvpPlayer(bot);
    pvp.SetConquerRewards();
    pvp.CreatePvpLevel(*bot);
    EXPECT_EQ(pvp.pvpLevelData->winRewards, pvp.conquerWinRewardsList);
    EXPECT_EQ(pvp.pvpLevelData->GetEnemyUnitLevel(MAGE), bot->GetUnitLevel(MAGE) + 1);
    pvp.opponentId = 3;
    pvp.SetDefeatedCurrentOpponent();
    EXPECT_EQ(pvp.opponentId, 0);

    // The second start stands for a restart, so the opponent must come from the record saved under
    // id 3. Its statue skin, 8 before, is not kept and reads 0.
    Start();
    const auto kept = PvpLevelData::LoadConquerOpponent(3);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->isDefeated && kept->Name == bot->Name && kept->skinStatue == 0);
    EXPECT_EQ(PvpLevelData::LoadConquerOpponent(4), nullptr);
}

}  // namespace
}  // namespace game
