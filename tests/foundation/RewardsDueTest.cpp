#include "battle_ui/powerups/PowerupData.h"
#include "foundation/player/PlayerData.h"
#include "progression/skins/SkinShardData.h"
#include "support/GameTest.h"

namespace game {
namespace {

int PowerupsOwned() {
    int owned = 0;
    for (const Powerup& powerup : PowerupData::Instance().Powerups) owned += powerup.Amount();
    return owned;
}

int StoneShards() {
    int shards = 0;
    for (const UnitType type : kTrainableTypes) shards += SkinShardData::Instance().GetValue(UnitSkin::STONE, type);
    return shards;
}

using RewardsDueAtStart = GameTest;

// What the last run left owing is credited as the game starts, when every amount in it is one that a reward can be;
// a list with any other is damage, and is dropped whole: the wallet, the power-ups and the shards keep what they had.
TEST_F(RewardsDueAtStart, CreditsAListOfRewardsThatCanBeAndDropsADamagedOneWhole) {
    constexpr const char* kSound = R"([{"TYPE":0,"VALUE":850},{"TYPE":1,"VALUE":10},{"TYPE":6,"VALUE":3},)"
                                   R"({"TYPE":7,"VALUE":5,"ID1":4,"ID2":-1},{"TYPE":4,"VALUE":2,"ID1":1}])";
    const struct {
        const char* owed;
        bool paid;
    } cases[]{
        {kSound, true},
        {R"([{"TYPE":0,"VALUE":-5000}])", false},
        {R"([{"TYPE":0,"VALUE":850},{"TYPE":7,"VALUE":-2147483648,"ID1":4,"ID2":3}])", false},
        {R"([{"TYPE":6,"VALUE":2000000000}])", false},
        {R"([{"TYPE":1,"VALUE":1000000000}])", false},
        {R"([{"TYPE":0,"VALUE":0}])", false},
        {R"([{"TYPE":3,"VALUE":5}])", false},
        {R"([{"TYPE":4,"VALUE":2,"ID1":999}])", false},
        {R"([{"TYPE":7,"VALUE":2,"ID1":1,"ID2":3}])", false},   // a skin that takes no shards
        {R"([{"TYPE":7,"VALUE":2,"ID1":4,"ID2":10}])", false},  // nor a boss
        {R"({"TYPE":0,"VALUE":850})", false},
    };
    for (const char* key : {"REWARDS_DUE_CLAIM", "REWARDS_DUE_OVERLAY"}) {
        for (const auto& [owed, paid] : cases) {
            SCOPED_TRACE(fmt::format("{} {}", key, owed));
            Saved().SetInt(PlayerData::KEY_GOLD, 1000);
            Saved().SetInt(PlayerData::KEY_GEM, 20);
            for (const char* store : {"power_up", "SKIN_SHARD_DATA"}) Saved().DeleteKey(store);
            Saved().SetString(key, owed);
            Start();
            EXPECT_EQ(PlayerData::Instance().Gold(), paid ? 1850 : 1000);
            EXPECT_EQ(PlayerData::Instance().Gem(), paid ? 30 : 20);
            EXPECT_EQ(PowerupsOwned(), paid ? 5 : 0);
            EXPECT_EQ(StoneShards(), paid ? 5 : 0);
            EXPECT_FALSE(Saved().HasKey(key));
        }
    }
}

}  // namespace
}  // namespace game
