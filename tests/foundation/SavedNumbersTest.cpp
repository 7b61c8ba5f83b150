// The bounds of the saved numbers follow from the tables that give them.
#include "battle/levels/StoryLevelData.h"
#include "battle/stats/CharacterData.h"
#include "foundation/effects/RewardsDue.h"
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

// A list owed that comes to more than one list pays is dropped, so nothing in the shop may grant more at once.
TEST_F(SavedNumbersTest, NoPurchaseGrantsMoreThanOneOwedListPays) {
    std::vector<std::string> grants;
    const Json shop = Json::parse(play.GetResources().Read("Templates/popups/ShopManager.json"));
    for (const Json& pack : shop["goldPacks"]) grants.push_back(pack["reward"]);
    const Json packs = Json::parse(play.GetResources().Read("Templates/shop/OfferPacks.json"));
    for (const Json& pack : packs) {
        for (const Json& reward : pack.value("listReward", Json::array())) grants.push_back(reward);
    }
    ASSERT_FALSE(grants.empty());
    for (const std::string& grant : grants) {
        const std::optional<GameReward> reward = GameReward::Parse(grant);
        ASSERT_TRUE(reward) << grant;
        EXPECT_LE(reward->VALUE, MostOneListPays(reward->TYPE)) << grant;
    }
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
