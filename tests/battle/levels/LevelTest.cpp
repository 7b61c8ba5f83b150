/*
 * Checks how the text cells of a table row become a Level, and that the story tables and the
 * endless ladder hold levels a battle can use. The parsing tests take one story row through
 * Changed, replace a few cells and look at the fields that come out. The table tests fetch
 * finished levels from StoryLevelData and DailyChallengesDataManager and pass each through
 * ExpectSound, which is stricter with the wave kinds.
 */
#include <algorithm>
#include <map>
#include <set>

#include "battle/levels/StoryLevelData.h"
#include "foundation/data/Table.h"
#include "foundation/language/GameLanguage.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "shop/challenges/DailyChallengesDataManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using enum UnitType;
using testing::ElementsAre;

class LevelTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    // The first story level with some cells changed.
    static Level Changed(const std::map<std::string, std::string>& changes, bool isEndless = false) {
        // Works on a copy of the cells and replaces only columns that the row already has: a
        // change under another name is dropped without an error.
        Row::Cells cells = ReadTable("StoryNormalData").at(0).AllCells();
        for (auto& [column, cell] : cells) {
            if (changes.contains(column)) cell = changes.at(column);
        }
        return {Row(cells), isEndless};
    }
};

TEST_F(LevelTest, PlainAndOverrideEntriesSwapLevelAndAmount) {
    // The same text is read in opposite orders: 1_4 puts its 4 last for enemy_allow but in the
    // middle for enemy_army, and 2_3_5 comes out as 3, 5 and as 5, 3. The lone 9 still takes a
    // place as a default entry, while the x in player_allow is left out.
    const std::map<std::string, std::string> cells{{"enemy_allow", "1_4,2_3_5,9"},
                                                   {"enemy_army", "1_4,2_3_5"},
                                                   {"reinforcement", "3_2_1"},
                                                   {"player_allow", "0,1,3,x"}};
    const Level story = Changed(cells);
    EXPECT_THAT(story.enemyUnits,
                ElementsAre(ReinforceUnit{SWORD, 0, 4}, ReinforceUnit{ARCHER, 3, 5}, ReinforceUnit{}));
    EXPECT_THAT(story.enemyStartUnits, ElementsAre(ReinforceUnit{SWORD, 4, 0}, ReinforceUnit{ARCHER, 5, 3}));
    EXPECT_THAT(story.reinforcements, ElementsAre(ReinforceUnit{SPEAR, 1, 2}));
    EXPECT_THAT(story.playerUnits, ElementsAre(MINER, SWORD, SPEAR));
    // SWORD is listed with 4 and answers 5, one more; a unit that is not listed answers 0, which
    // ExpectSound relies on.
    EXPECT_EQ(story.GetEnemyUnitLevel(SWORD), 5);
    EXPECT_EQ(story.GetEnemyUnitLevel(GIANT), 0);

    const Level endless = Changed(cells, true);
    EXPECT_THAT(endless.reinforcements, ElementsAre(ReinforceUnit{SPEAR, 2, 1}));
    EXPECT_THAT(endless.playerUnits, ElementsAre(SWORD, SPEAR));
}

TEST_F(LevelTest, ReadsStatuesSkinsAndThresholds) {
    // Odd values are pulled into range instead of failing: 7 ends as 3, and x as 0.
    const std::pair<const char*, const char*> statues[] = {
        {"2_3", "Spearman3"}, {"999_7", "tuong_main3"}, {"-4_x", "Swordman0"}};
    for (const auto& [text, skin] : statues) EXPECT_EQ(Changed({{"enemy_statue", text}}).enemyStatue, skin);

    const Level level = Changed({{"enemy_skins", "GOLD,gold"}, {"enemy_skin", "gold"}, {"ai_config", "1_2_3_4.5_6"}});
    EXPECT_THAT(level.listUnitSkins, ElementsAre(UnitSkin::GOLD, UnitSkin::NONE));
    EXPECT_EQ(level.GetEnemySkin(), UnitSkin::GOLD);
    EXPECT_EQ(level.GetAttackValue(2), 2);
    EXPECT_EQ(level.GetRetreatValue(2), 4.5f);
}

TEST_F(LevelTest, AMalformedRowIsAnUnplayableLevel) {
    // The pair is the map's own value type, so {fault} makes a map of one entry, and each fault is
    // tried alone on an otherwise unchanged row.
    const std::pair<const std::string, std::string> faults[] = {{"time", "soon"},
                                                                {"ai_config", "1_2_3"},
                                                                {"enemy_statue", "2"},
                                                                {"win_reward", "gold_x"},
                                                                {"enemy_army", "1_x"}};
    for (const auto& fault : faults) EXPECT_THROW(Changed({fault}), ResourceError) << fault.first;

    // Read through StoryLevelData, a row with only its id does not throw: the level is found but
    // not playable, whereas a number without a row gives null.
    files.Write("Data/StoryHardData.txt", R"([{"id": "1"}])");
    EXPECT_FALSE(StoryLevelData::Find(1, STORYMODE::HARD)->isPlayable);
    EXPECT_EQ(StoryLevelData::Find(2, STORYMODE::HARD), nullptr);
}

TEST_F(LevelTest, DailyChallengesMirrorThePlayersArmy) {
    UnitUpgrade::Instance().SetLevel(ARCHER, 6);
    std::set<std::pair<int, std::string>> mapSkins;
    // The draws are random, so the set needs enough of them to meet all seven pairs. Were they
    // equally likely, 80 draws would miss one about 7 * (6/7)^80 of the time, or 0.00003.
    for (int i = 0; i < 80; ++i) {
        const Level survival(PLAYER_STATUS::PLAYING_DAILY_SURVIVAL);
        mapSkins.emplace(survival.mapId, survival.enemySkin);
        ASSERT_EQ(survival.GetEnemyUnitLevel(ARCHER), 7);
        ASSERT_EQ(survival.GetEnemyUnitLevel(MINER), 0);
        ASSERT_THAT(survival.playerUnits, ElementsAre(MINER, SWORD));
    }
    EXPECT_EQ(mapSkins.size(), 7u);
    EXPECT_TRUE(mapSkins.contains({6, "DRAGON"}));
    EXPECT_EQ(Level(PLAYER_STATUS::PLAYING_DAILY_COMBAT).GetEnemyUnitLevel(MINER), 1);
    EXPECT_FALSE(Level(PLAYER_STATUS::PLAYING_STORY).isPlayable);
}

bool IsWaveKind(const Level& level) {
    return level.levelType == LevelType::kSurvival2 || level.levelType == LevelType::kRushHour2;
}

// What the battle needs of any level for it to be winnable.
void ExpectSound(const Level& level) {
    // A failed ASSERT returns from this helper alone: the checks below are skipped, but the caller
    // goes on with the same level.
    ASSERT_TRUE(level.isPlayable);
    EXPECT_TRUE(GameLanguage::Has(level.levelMessage));
    EXPECT_EQ(EnumName(level.GetEnemySkin()), level.enemySkin);
    for (const ReinforceUnit& entry : level.enemyStartUnits) {
        // Starting at SWORD rules out MINER, and a level above 0 means that the unit is also one
        // the enemy may field.
        EXPECT_TRUE(entry.type >= SWORD && entry.amount > 0 && level.GetEnemyUnitLevel(entry.type) > 0);
    }
    if (!IsWaveKind(level)) return;
    EXPECT_FALSE(level.enemyStartUnits.empty());
    EXPECT_EQ(level.reinforcements.empty(), level.waveNumber == 0);
    EXPECT_EQ(level.GetRetreatValue(1), 0) << "an enemy without income would never come out again";
}

TEST_F(LevelTest, TheStoryTablesFitTheBossesAndTheTutorials) {
    for (const STORYMODE mode : EnumValues<STORYMODE>()) {
        ASSERT_EQ(StoryLevelData::Levels(mode).size(), 20u);
        for (int number = 1; number <= 20; ++number) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(mode), number));
            const Level& level = *StoryLevelData::Find(number, mode);
            ExpectSound(level);
            EXPECT_TRUE(level.id == number && level.mode == mode);
            // Bosses stand at 10 and 20 and nowhere else, so moving one in a table fails at two
            // numbers.
            EXPECT_EQ(level.levelType == LevelType::kBoss, number % 10 == 0);
            EXPECT_TRUE(GameLanguage::Has(fmt::format("game_conversation_level_{}", number)));
        }
    }
    const Level& retreatLesson = *StoryLevelData::Find(2, STORYMODE::NORMAL);
    EXPECT_TRUE(retreatLesson.levelType == LevelType::kSurvival2 && retreatLesson.aiType == 4);
    EXPECT_GE(retreatLesson.waveNumber, 2);
}

TEST_F(LevelTest, TheEndlessLadderIsSound) {
    const auto& ladder = DailyChallengesDataManager::Instance().listEndlessLevel;
    EXPECT_GE(ladder.size(), 50u);
    for (const Level& level : ladder) {
        SCOPED_TRACE(level.id);
        ExpectSound(level);
        EXPECT_TRUE(IsWaveKind(level));
        EXPECT_EQ(level.listUnitSkins.size(), 5u);
    }
}

}  // namespace
}  // namespace game
