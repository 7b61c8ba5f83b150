// The bounds of the saved numbers follow from the tables that give them.
#include "battle/levels/StoryLevelData.h"
#include "battle/stats/CharacterData.h"
#include "foundation/player/PlayerData.h"
#include "foundation/saving/SavedNumbers.h"
#include "support/GameTest.h"

namespace game {
namespace {

using SavedNumbersTest = GameTest;

TEST_F(SavedNumbersTest, TheBoundsAreThoseOfTheTables) {
    Start();
    for (const STORYMODE mode : {STORYMODE::NORMAL, STORYMODE::HARD, STORYMODE::INSANE}) {
        EXPECT_EQ(std::ssize(StoryLevelData::Levels(mode)), PlayerData::kStoryLevels) << EnumName(mode);
    }
    EXPECT_EQ(SavedNumbers::kStarCount.highest, 3 * PlayerData::kStoryLevels) << "a star for each difficulty";

    int highestLevels = 0;
    CharacterData& technologies = CharacterData::Instance();
    for (const DataTechnology& kind : technologies.lsDataTechnology) {
        highestLevels += technologies.HighestTechnologyLevel(kind.technology);
    }
    EXPECT_EQ(highestLevels, PlayerData::kMostTechnologyUpgrades) << "an upgrade gives one level";
}

// What each of the cloud copy's numbers is held to is what the device reads it within.
TEST_F(SavedNumbersTest, EachNumberOfTheCloudCopyHasItsBounds) {
    for (const char* key : {"highest_level", "highest_endless_level", "amount_upgrade_technology", "key_gem",
                            "key_gold", "key_shard", "INTER_AD_COUNT", "show_ads", "GOLD_EARN_RATE", "BOUGHT_PACK_1",
                            "BOUGHT_PACK_2", "STAR_LEVEL_COUNT", "RANK_POINT"}) {
        EXPECT_NE(SavedNumbers::Find(key), nullptr) << key;
    }
    EXPECT_EQ(SavedNumbers::Find("key_gold")->highest, PlayerData::kMaxCurrency);
    EXPECT_EQ(SavedNumbers::Find("GOLD_EARN_RATE")->highest, SavedNumbers::kStrengthEarnRate);
}

}  // namespace
}  // namespace game
