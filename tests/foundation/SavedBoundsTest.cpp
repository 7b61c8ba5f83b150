// Saved numbers that are well formed but beyond anything that the game can give them (a hand-edited profile, a copy
// from a broken device): each is read within its bounds, brought there or dropped with a log line, so that nothing is
// paid, shown or counted that the game never gave, and no arithmetic on it overflows.
#include <climits>
#include <functional>

#include "battle/levels/StoryLevelData.h"
#include "battle/stats/CharacterData.h"
#include "battle_ui/results/BattleRewards.h"
#include "foundation/player/PlayerData.h"
#include "home/chest/StarCount.h"
#include "home/story/ChapterData.h"
#include "online/backend/CloudCopy.h"
#include "online/pvp/PvpLevelData.h"
#include "progression/skins/SkinShardData.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "shop/store/FreeGold.h"
#include "shop/tasks/AchievementManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using SavedBoundsTest = GameTest;

PlayerData& Player() {
    return PlayerData::Instance();
}

// What the third story level pays in gold on a win, as the result popup lists it.
int WonGold() {
    const Level* level = StoryLevelData::Find(3, STORYMODE::NORMAL);
    if (!level) return -1;
    const RewardList rewards = BattleRewards(GameResult::WIN, *level, PLAYER_STATUS::PLAYING_STORY);
    const auto gold = std::ranges::find(rewards, REWARDTYPE::GOLD, &GameReward::TYPE);
    return gold == rewards.end() ? 0 : gold->VALUE;
}

struct SavedNumber {
    const char* key;
    int saved;
    std::function<int()> reading;  // what the game makes of it
    int read;
    int held;  // what the key then holds
};

// Each saved integer that a player reads, with a value beyond its bounds, and what the game then takes it for: the
// wallets 0 to the cap, the rates and flags what the game grants, the counts what a day or the tables give.
TEST_F(SavedBoundsTest, EachSavedNumberIsReadWithinWhatTheGameGivesIt) {
    const int plainGold = [&] {
        Start();
        return WonGold();
    }();
    ASSERT_GT(plainGold, 0);
    const SavedNumber cases[] = {
        {"key_gold", 1'500'000'000, [] { return Player().Gold(); }, 999'999'999, 999'999'999},
        {"key_gold", -50, [] { return Player().Gold(); }, 0, 0},
        {"key_gem", INT_MIN, [] { return Player().Gem(); }, 0, 0},
        {"key_shard", 1'000'000'009, [] { return Player().Shard(); }, 999'999'999, 999'999'999},
        {"GOLD_EARN_RATE", 1000, WonGold, 2 * plainGold, 2},
        {"GOLD_EARN_RATE", -3, WonGold, plainGold, 1},
        {"GOLD_EARN_RATE", 0, WonGold, plainGold, 1},
        {"key_day", 99, [] { return Player().Day(); }, 0, 0},
        {"key_day", -1, [] { return Player().Day(); }, 0, 0},
        {"amount_upgrade_technology", INT_MAX, [] { return Player().AmountUpgradeTechnology(); }, 240, 240},
        {"amount_upgrade_technology", -4, [] { return Player().AmountUpgradeTechnology(); }, 0, 0},
        {"STAR_LEVEL_COUNT", INT_MAX, StarCount::Get, 60, 60},
        {"STAR_LEVEL_COUNT", -10, StarCount::Get, 0, 0},
        {"FREE_GOLD_VIDEO_COUNT", -100, [] { return kFreeGoldVideos.Count(); }, 0, 0},
        {"FREE_GOLD_VIDEO_COUNT", INT_MAX, [] { return kFreeGoldVideos.Count(); }, 3, 3},
        {"RANK_POINT", INT_MIN, [] { return Player().RANKPOINT(); }, 0, 0},
        {"highest_level", 40, [] { return Player().HighestLevel(); }, 20, 20},
    };
    for (const auto& [key, saved, reading, read, held] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", key, saved));
        Saved().DeleteAll();
        Saved().SetString("LAST_DAY_FREE_GOLD", FormatDateTime(play.GetCalendar().Now()));
        Saved().SetInt(key, saved);
        const Log::Capture log;
        Start();
        EXPECT_EQ(reading(), read);
        EXPECT_EQ(Saved().GetInt(key), held) << "the save is mended";
        EXPECT_TRUE(log.Contains("[SAVE]") && log.Contains(key)) << "nothing said";
    }
}

struct ShownCount {
    const char* key;
    const char* dayKey;
    int saved;
    const char* screen;
    const char* widget;
    const char* shown;
};

// A day's count below none gives no plays beyond the day's, and one at the edge of an int counts on safely.
TEST_F(SavedBoundsTest, ADaysCountOfVideosShowsNoMoreThanTheDayGives) {
    const ShownCount cases[] = {
        {"FREE_GOLD_VIDEO_COUNT", "LAST_DAY_FREE_GOLD", -100, "ShopManager", "tvGoldVideo", "3/3"},
        {"FREE_GOLD_VIDEO_COUNT", "LAST_DAY_FREE_GOLD", INT_MIN, "ShopManager", "tvGoldVideo", "3/3"},
        {"FREE_BOOSTER_VIDEO_COUNT", "LAST_DAY_FREE_BOOSTER", -100, "PowerUpShop", "freeBoosterDisplay", "2/2"},
        {"FREE_BOOSTER_VIDEO_COUNT", "LAST_DAY_FREE_BOOSTER", INT_MIN, "PowerUpShop", "freeBoosterDisplay", "2/2"},
        {"FREE_BOOSTER_VIDEO_COUNT", "LAST_DAY_FREE_BOOSTER", INT_MAX, "PowerUpShop", "freeBoosterDisplay", "0/2"},
    };
    for (const auto& [key, dayKey, saved, screen, widget, shown] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", key, saved));
        Saved().DeleteAll();
        Start();
        Saved().SetString(dayKey, FormatDateTime(play.GetCalendar().Now()));
        Saved().SetInt(key, saved);
        Play(fmt::format("open {}\nwait 1", screen));
        EXPECT_EQ(play.Widget(widget).text, shown);
    }
}

// However far below none the day's count was kept, the day pays its three videos of gold and no more.
TEST_F(SavedBoundsTest, ADayPaysNoMoreVideosOfGoldThanItGives) {
    Saved().SetString("LAST_DAY_FREE_GOLD", FormatDateTime(play.GetCalendar().Now()));
    Saved().SetInt("FREE_GOLD_VIDEO_COUNT", -100);
    Saved().SetInt("key_gold", 0);
    Start();
    int videos = 0;
    for (; videos < 10 && FreeGoldLeft(); ++videos) GrantFreeGold();
    play.Wait(3);  // the overlay credits what it shows
    EXPECT_EQ(videos, kFreeGoldPerDay);
    EXPECT_EQ(Player().Gold(), kFreeGoldPerDay * kFreeGoldAmount);
}

// A wallet kept above its cap holds the cap, and a purchase pays its price from it.
TEST_F(SavedBoundsTest, APurchaseFromAWalletKeptAboveItsCapPaysItsPrice) {
    Saved().SetInt("key_gold", 1'500'000'000);
    Start();
    Player().AddGold(-1500);
    EXPECT_EQ(Player().Gold(), 999'998'499);
    EXPECT_EQ(Saved().GetInt("key_gold"), 999'998'499);
}

// The level of a technology lies within the game's highest for its kind, whatever highest its record claims.
TEST_F(SavedBoundsTest, ATechnologysLevelLiesWithinTheGamesHighestForItsKind) {
    Saved().SetString("TECHNOLOGY", R"([{"technology":4,"amount":0,"level":500000,"max":500000},
                                        {"technology":3,"amount":0,"level":1000000,"max":1000000},
                                        {"technology":8,"amount":10,"level":10,"max":99}])");
    Start();
    CharacterData& technologies = CharacterData::Instance();
    const std::pair<TechnologyType, int> highest[] = {
        {TechnologyType::PlayingGoldTech, 25}, {TechnologyType::PriceTech, 20}, {TechnologyType::BonusGoldTech, 10}};
    for (const auto& [kind, level] : highest) {
        SCOPED_TRACE(EnumName(kind));
        ASSERT_NE(technologies.DataTechnology(kind), nullptr);
        EXPECT_EQ(technologies.DataTechnology(kind)->level, level);
        EXPECT_EQ(technologies.DataTechnology(kind)->max, level);
    }
    EXPECT_EQ(technologies.TechnologyAmount(TechnologyType::PlayingGoldTech), 50);
    EXPECT_EQ(technologies.TechnologyAmount(TechnologyType::PriceTech), 20);
}

struct RecordNumber {
    const char* key;
    const char* record;
    std::function<int()> reading;
    int read;
};

int StarsOfLevel(int level) {
    const LevelData* won = ChapterData::Instance().Get(1, level);
    return won ? won->star : -1;
}

// The numbers inside a saved record lie within the tables too: a level's stars within the difficulties, a level
// within the story (a record that names another is read afresh from the highest level), and a count of skin shards or
// a stored level within what the upgrades and the wallet hold.
TEST_F(SavedBoundsTest, ARecordsNumbersLieWithinWhatTheGameGivesThem) {
    const RecordNumber cases[] = {
        {"CHAPTER_DATA", R"({"1":[{"levelId":1,"star":99},{"levelId":2,"star":1}]})", [] { return StarsOfLevel(1); },
         3},
        {"CHAPTER_DATA", R"({"1":[{"levelId":1,"star":-4},{"levelId":2,"star":1}]})", [] { return StarsOfLevel(1); },
         1},
        {"CHAPTER_DATA", R"({"1":[{"levelId":1,"star":1},{"levelId":2147483647,"star":3}]})",
         [] { return StarsOfLevel(2147483647); }, -1},
        {"CHAPTER_DATA", R"({"2147483647":[{"levelId":1,"star":1}]})",
         [] { return ChapterData::Instance().HighestChapter(); }, 1},
        {"SKIN_SHARD_DATA", R"({"STONE":{"data":{"SWORD":-50}}})",
         [] { return SkinShardData::Instance().GetValue(UnitSkin::STONE, UnitType::SWORD); }, 0},
        {"SKIN_SHARD_DATA", R"({"STONE":{"data":{"SWORD":2147483647}}})",
         [] { return SkinShardData::Instance().GetValue(UnitSkin::STONE, UnitType::SWORD); }, 999'999'999},
    };
    for (const auto& [key, record, reading, read] : cases) {
        SCOPED_TRACE(record);
        Saved().DeleteAll();
        Saved().SetInt("highest_level", 2);
        Saved().SetString(key, record);
        const Log::Capture log;
        Start();
        EXPECT_EQ(reading(), read);
        EXPECT_TRUE(log.Contains(key)) << "nothing said";
    }
}

// Adding to a count at the edge of an int stops there.
TEST_F(SavedBoundsTest, AddingToACountKeptAtTheEdgeOfAnIntStopsThere) {
    Saved().SetString("SKIN_SHARD_DATA", R"({"STONE":{"data":{"SWORD":999999999}}})");
    Start();
    SkinShardData::Instance().Add(UnitSkin::STONE, UnitType::SWORD, 2'000'000'000);
    EXPECT_EQ(SkinShardData::Instance().GetValue(UnitSkin::STONE, UnitType::SWORD), 999'999'999);
}

// A task's count lies within its target, or, for one that goes on from target to target, far short of where the next
// target would overflow: a count kept at the edge of an int pays once for each of its targets, not at every count.
TEST_F(SavedBoundsTest, ATasksCountLiesWithinWhatItsTargetsGive) {
    Saved().SetString("ACHIEVEMENT_DATA", R"({"ACHIEVEMENT_watch_video":{"progress":2147483647,"status":0},
                                              "DAILY_kill_archer":{"progress":2147483647,"status":0}})");
    const Log::Capture log;
    Start();
    AchievementManager& tasks = AchievementManager::Instance();
    int claims = 0;
    for (int video = 0; video < 15; ++video) {
        tasks.UpdateAchivement(ACHIEVEMENTTYPE::ACHIEVEMENT_watch_video, false);
        if (tasks.Claim(ACHIEVEMENTTYPE::ACHIEVEMENT_watch_video)) ++claims;
    }
    EXPECT_EQ(claims, 1) << "one target of 15 videos";
    const int target = tasks.Definition(ACHIEVEMENTTYPE::DAILY_kill_archer).startValue;
    EXPECT_EQ(tasks.GetAchievementData(ACHIEVEMENTTYPE::DAILY_kill_archer).progress, target);
    EXPECT_TRUE(log.Contains("ACHIEVEMENT_DATA")) << "nothing said";
}

// A talent is bought once, and fills one slot.
TEST_F(SavedBoundsTest, ATalentFillsNoMoreThanOneSlot) {
    Saved().SetString("unit_talent", "0@-1@-1_15@15@15_0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1");
    Saved().SetString("TALENT_UNLOCK", R"({"SWORD":[15]})");
    Start();
    EXPECT_EQ(UnitUpgrade::Instance().GetTalent(UnitType::SWORD), (TalentSlots{15, kSlotEmpty, kSlotEmpty}));
}

struct OwedList {
    const char* name;
    std::string owed;
    int gold, gems, shards, skinShards;  // what the wallet then holds, from 1000, 20, 10 and none
    const char* said;
};

std::string Repeated(const std::string& reward, int times) {
    std::string list = "[";
    for (int i = 0; i < times; ++i) list += (i > 0 ? "," : "") + reward;
    return list + "]";
}

int SkinShards() {
    int shards = 0;
    for (const UnitSkin skin : {UnitSkin::STONE, UnitSkin::LEAF, UnitSkin::DIAMOND, UnitSkin::FIRE}) {
        for (const UnitType type : kTrainableTypes) shards += SkinShardData::Instance().GetValue(skin, type);
    }
    return shards;
}

// A list is credited only where what it pays of each kind is what one list can pay, and a credit stops at the wallet's
// cap. Nothing is dropped or cut without a log line.
TEST_F(SavedBoundsTest, AnOwedListPaysInSumNoMoreThanOneRewardCould) {
    const OwedList cases[] = {
        {"ManyGems", Repeated(R"({"TYPE":1,"VALUE":100000})", 2000), 1000, 20, 10, 0, "Dropped"},
        {"ManySkinShards", Repeated(R"({"TYPE":7,"VALUE":10000,"ID1":-1,"ID2":-1})", 300), 1000, 20, 10, 0, "Dropped"},
        {"ManySmallSkinShards", Repeated(R"({"TYPE":7,"VALUE":20,"ID1":-1,"ID2":-1})", 50), 1000, 20, 10, 0, "Dropped"},
        {"AllTheShardCurrency", R"([{"TYPE":5,"VALUE":999999999}])", 1000, 20, 10, 0, "Dropped"},
        {"AllTheGold", R"([{"TYPE":0,"VALUE":999999999}])", 1000, 20, 10, 0, "Dropped"},
        {"APack", R"([{"TYPE":0,"VALUE":40000},{"TYPE":1,"VALUE":350},{"TYPE":7,"VALUE":20,"ID1":-1,"ID2":-1}])", 41000,
         370, 10, 20, "Crediting"},
    };
    for (const char* key : {"REWARDS_DUE_CLAIM", "REWARDS_DUE_OVERLAY"}) {
        for (const auto& [name, owed, gold, gems, shards, skinShards, said] : cases) {
            SCOPED_TRACE(fmt::format("{} {}", key, name));
            Saved().DeleteAll();
            Saved().SetInt(PlayerData::KEY_GOLD, 1000);
            Saved().SetInt(PlayerData::KEY_GEM, 20);
            Saved().SetInt(PlayerData::KEY_SHARD, 10);
            Saved().SetString(key, owed);
            const Log::Capture log;
            Start();
            EXPECT_EQ(Player().Gold(), gold);
            EXPECT_EQ(Player().Gem(), gems);
            EXPECT_EQ(Player().Shard(), shards);
            EXPECT_EQ(SkinShards(), skinShards);
            EXPECT_TRUE(log.Contains(said)) << "nothing said";
            EXPECT_FALSE(Saved().HasKey(key));
        }
    }
}

TEST_F(SavedBoundsTest, ACreditStopsAtTheWalletsCapWithALogLine) {
    Saved().SetInt(PlayerData::KEY_GOLD, 999'990'000);
    Saved().SetString("REWARDS_DUE_CLAIM", R"([{"TYPE":0,"VALUE":40000}])");
    const Log::Capture log;
    Start();
    EXPECT_EQ(Player().Gold(), 999'999'999);
    EXPECT_TRUE(log.Contains("key_gold")) << "nothing said";
}

// The round is kept within the bracket before anything counts from it; a record beyond goes, with a log line.
TEST_F(SavedBoundsTest, ATournamentKeptAtARoundBeyondTheBracketGoes) {
    for (const int round : {INT_MIN, -1, 5, INT_MAX}) {
        SCOPED_TRACE(round);
        Saved().DeleteAll();
        Saved().SetString("TOURNAMENT", fmt::format(R"({{"currentRound":{},"roundStarted":true,"isInTournament":true,
            "isWinning":false,"isLosing":false,"playerWinIn1stRound":[0,2,4,6],"tournamentOpponentList":[]}})",
                                                    round));
        const Log::Capture log;
        Start();
        PvpLevelData::Instance();  // which reads the record as it is made
        EXPECT_FALSE(Saved().HasKey("TOURNAMENT"));
        EXPECT_TRUE(log.Contains("beyond the bracket")) << "nothing said of the round";
    }
}

// The cloud copy's numbers are held to the same bounds before a restore takes them.
TEST_F(SavedBoundsTest, ACloudCopysNumbersAreReadWithinTheSameBounds) {
    Start();
    const std::vector<std::string> restored = CloudCopy::RestoredKeys();
    services::UserData sound = CloudCopy::Collect({restored.begin(), restored.end()});
    for (auto& [key, value] : sound) {
        if (value.empty()) value = "0";  // as an empty text travels
    }
    const struct {
        const char* cloudKey;
        const char* cloudValue;
        const char* key;
        int held;
    } cases[] = {
        {"GOLD_EARN_RATE", "1000", "GOLD_EARN_RATE", 2},                       // the Strength Pack's
        {"GOLD_EARN_RATE", "-3", "GOLD_EARN_RATE", 1},                         // the plain one
        {"STAR_COUNT", "2147483647", "STAR_LEVEL_COUNT", 60},                  // every star of the story
        {"GEM", "-5", "key_gem", 0},                                           // an empty wallet
        {"SHARD", "1000000009", "key_shard", 999'999'999},                     // a full one
        {"LIMITED_PACK", "7", "BOUGHT_PACK_1", 1},                             // a flag
        {"HIGHEST_LEVEL", "40", "highest_level", 20},                          // the story cleared
        {"TECHNOLOGY_COUNT", "2147483647", "amount_upgrade_technology", 240},  // every technology at its highest
    };
    for (const auto& [cloudKey, cloudValue, key, held] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", cloudKey, cloudValue));
        services::UserData cloud = sound;
        ASSERT_TRUE(cloud.contains(cloudKey));
        cloud[cloudKey] = cloudValue;
        const Log::Capture log;
        ASSERT_TRUE(CloudCopy::Restore(cloud));
        EXPECT_EQ(Saved().GetInt(key), held);
        EXPECT_TRUE(log.Contains(key)) << "nothing said";
    }
}

}  // namespace
}  // namespace game
