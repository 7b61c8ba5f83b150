#include "battle_ui/powerups/PowerupData.h"
#include "foundation/effects/RewardsDue.h"
#include "foundation/player/PlayerData.h"
#include "progression/skins/SkinShardData.h"
#include "support/GameTest.h"
#include "support/OnlineTest.h"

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

class RewardsDueWhileTheCopyIsOpen : public OnlineTest {
protected:
    static int Gold() { return PlayerData::Instance().Gold(); }
    static int Gems() { return PlayerData::Instance().Gem(); }

    void StartWith(const std::string& device, int gold, int gems) {
        Use(device);
        Saved().SetInt("key_gold", gold);
        Saved().SetInt("key_gem", gems);
        Start();
    }

    // The account keeps 500 gold and 40 gems in the cloud; a second device, with 70 and 3, starts logged in to it, the
    // question of which copy to keep open, and with what its last run left owing, as it is saved: a sound claim and a
    // damaged overlay.
    void StartOnAnOpenQuestion(const std::string& account) {
        StartWith(account + "-first", 500, 40);
        LogInAndLink(account);
        StartWith(account + "-second", 70, 3);
        LogIn(account);
        play->Until([&] { return play->CanTap("btnDevice"); }, "the question", 5);
        Use(account + "-second");
        Saved().SetString("REWARDS_DUE_CLAIM", R"([{"TYPE":0,"VALUE":100},{"TYPE":1,"VALUE":2}])");
        Saved().SetString("REWARDS_DUE_OVERLAY", R"([{"TYPE":0,"VALUE":-5}])");
        Start();
        play->Until([&] { return play->CanTap("btnDevice"); }, "the question again", 5);
    }
};

// Nothing that is owed is credited while the question is open, and nothing is overwritten: the last run's lists and a
// claim that a battle of this run left behind all wait, each judged on its own, and are paid once into the copy kept.
// The claim of the battle still under way is its own to pay, or else the next start's.
TEST_F(RewardsDueWhileTheCopyIsOpen, EveryListWaitsAndIsPaidOnceIntoTheCopyKept) {
    const struct {
        const char* account;
        const char* choice;
        int gold, gems;
    } cases[]{{"Ada", "btnDevice", 70, 3}, {"Bea", "btnCloud", 500, 40}};
    for (const auto& [account, choice, gold, gems] : cases) {
        SCOPED_TRACE(choice);
        StartOnAnOpenQuestion(account);
        kDueFromClaim.Owe({GameReward::Gold(300)});
        kDueFromClaim.Owe({GameReward::Gold(1000)});
        EXPECT_EQ(Gold(), 70);
        EXPECT_EQ(Gems(), 3);

        Press(choice);
        if (gold == 70) {
            play->Wait(1);
            EXPECT_EQ(Gold(), 70 + 100 + 300);
            EXPECT_TRUE(Saved().HasKey("REWARDS_DUE_CLAIM")) << "the battle under way pays its own claim";
            Start();
        } else {
            AwaitRestart();
        }
        for (int start = 0; start < 2; ++start) {
            EXPECT_EQ(Gold(), gold + 100 + 300 + 1000);
            EXPECT_EQ(Gems(), gems + 2);
            Start();
        }
        for (const auto& [key, value] : Saved().All()) EXPECT_FALSE(key.starts_with("REWARDS_DUE")) << key;
    }
}

}  // namespace
}  // namespace game
