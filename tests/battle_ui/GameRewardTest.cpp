/*
 * Checks how reward text such as "gem_10" becomes typed fields, survives a round trip through
 * JSON, and feeds the news that AppConfig holds. The first two tests need no running game; the
 * news tests call Start() and read the saved settings.
 */
#include "battle_ui/rewards/GameReward.h"
#include "foundation/AppConfig.h"
#include "support/GameTest.h"

namespace game {
namespace {

TEST(GameRewardTest, TheNumberOfFieldsChoosesTheForm) {
    // The numbers are TYPE, VALUE, ID1 and ID2: "booster_3_2" gives VALUE 2 and ID1 3, while
    // "booster_7" gives VALUE 7. A "rand" part becomes -1, and an unknown name 0.
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {"gem_10", {1, 10, 0, 0}},
        {"titan_20", {5, 20, 0, 0}},
        {"booster_3_2", {4, 2, 3, 0}},
        {"booster_7", {4, 7, 0, 0}},
        {"booster-rand_1", {6, 1, 0, 0}},
        {"shard_stone_rand_2", {7, 2, 4, -1}},
        {"shard_rand_giant_3", {7, 3, -1, 7}},
        {"shard_STONE_dog_1", {7, 1, 0, 0}},
        {"GEM_5", {0, 5, 0, 0}},
        {"gold_1_2_3_4", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
    };
    for (const auto& [token, fields] : cases) {
        const GameReward reward = GameReward::Parse(token).value();
        EXPECT_EQ((std::array{ToInt(reward.TYPE), reward.VALUE, reward.ID1, reward.ID2}), fields) << token;
    }
    // One bad number, or one too large for an int, fails the whole list.
    for (const char* text : {"gold_x", "gem_1,booster_y_1", "gold_99999999999"}) EXPECT_FALSE(ParseRewards(text));
}

TEST(GameRewardTest, TheSavedFormComesBackTheSame) {
    const RewardList rewards = *ParseRewards("booster_3_1,shard_fire_mage_2");
    EXPECT_EQ(ToJson(rewards)[0].dump(), R"({"TYPE":4,"VALUE":1,"ID1":3,"ID2":0})");
    EXPECT_EQ(Config(ToJson(rewards), "saved").As<RewardList>(), rewards);
}

using NewsTest = GameTest;

TEST_F(NewsTest, BadRewardsAreSkippedAndClosedNewsStaysClosed) {
    Start();
    AppConfig& config = AppConfig::Instance();
    // Unlike ParseRewards, the news drops bad or negative entries and keeps the others.
    config.SetNews("spring", "Hello~again", "gold_5,gem_x,gem_-3,gem_2");
    EXPECT_TRUE(config.hasNews);
    EXPECT_EQ(config.newsContent, "Hello\nagain\n");
    EXPECT_EQ(config.listNewsRewards, (RewardList{GameReward::Gold(5), GameReward::Gem(2)}));

    Saved().SetInt("spring", 1);
    config.SetNews("spring", "Hello", "gold_5");
    EXPECT_FALSE(config.hasNews);
}

}  // namespace
}  // namespace game
