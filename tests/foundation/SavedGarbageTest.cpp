// Saved values that are garbage (a broken disk, an old version, a hand-edited profile) must give defaults: the game
// starts and plays, and the other saved keys keep what they held.
#include <climits>
#include <cmath>
#include <limits>

#include "engine/storage/Settings.h"
#include "online/backend/CloudCopy.h"
#include "savefuzz/SavedKeys.h"
#include "support/GameTest.h"

namespace game {
namespace {

using Value = Settings::Value;

struct Garbage {
    const char* name;
    Value value;
};

// Named, so that a failure does not print a megabyte of garbage.
void PrintTo(const Garbage& garbage, std::ostream* out) {
    *out << garbage.name;
}

std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

const Garbage kGarbage[] = {
    {"Empty", ""},
    {"Blank", " "},
    {"Word", "plinth"},
    {"BrokenJson", R"({"levelId":[1,)"},
    {"WrongShapedList", R"([1,[2],{"a":null},"x",-1e300])"},
    {"WrongShapedObject", R"({"0":"x","TYPE":[],"Equip":{},"levelId":"a","progress":null})"},
    {"Null", "null"},
    {"NumberAsText", "-2147483648"},
    {"Separators", "_@_@__,,@-_"},
    {"HugeNumbers", "99999999999_-99999999999_1e40_nan"},
    {"LargestInteger", INT_MAX},
    {"SmallestInteger", INT_MIN},
    {"HugeFloat", 3e38f},
    {"NotANumber", std::numeric_limits<float>::quiet_NaN()},
    {"HugeText", std::string(1 << 20, '7')},
    {"DeeplyNested", Nested(100'000)},
};

// Those that are texts, for the values that only ever travel as text.
std::vector<Garbage> GarbageTexts() {
    std::vector<Garbage> texts;
    std::ranges::copy_if(kGarbage, std::back_inserter(texts),
                         [](const Garbage& garbage) { return std::holds_alternative<std::string>(garbage.value); });
    return texts;
}

const std::string& TextOf(const Garbage& garbage) {
    return std::get<std::string>(garbage.value);
}

std::string NameOf(const testing::TestParamInfo<Garbage>& info) {
    return info.param.name;
}

// The remote settings that the game reads.
constexpr const char* kRemoteKeys[] = {
    "inter_frequency_time",   "active_inter_ad",  "remove_banner",    "pvp_daily_quota",
    "pvp_strategy",           "pvp_unlock_level", "News_ID",          "News_Content",
    "News_Rewards",           "active_pvp_mode",  "initial_ad_level", "spam_in_first_play",
    "challenge_request_rate",
};

// The tables in Data/ that the screens below read. (AIConfigData and AISkinData are the level authors' reference,
// and NameData is read by the battles against other players alone.)
constexpr const char* kTables[] = {
    "AIFormationData", "ChacterData",    "EndlessLevelData", "GameConfig",      "LanguageData",    "PowerupData",
    "PriceOfSkin",     "SkinStatueData", "StoryHardData",    "StoryInsaneData", "StoryNormalData", "TalentData",
};

// What a player who is some way into the story has saved.
const Settings::Values kMidGame{
    {"TUTORIAL_GAMEPLAY", 1},
    {"TUTORIAL_RETREAT", 1},
    {"TUTORIAL_BOOSTER", 1},
    {"highest_level", 8},
    {"key_gold", 12'000},
    {"key_gem", 40},
    {"key_shard", 12},
    {"unit_upgrade", "3_5_2_1_0_0_0_0"},
    {"unit_skin", "0_1_0_0_0_0_0"},
    {"CHAPTER_DATA", R"({"1":[{"levelId":6,"star":2},{"levelId":7,"star":3}]})"},
    {"SKIN_STATUE_JSON", R"({"Equip":[1],"Bought":[1]})"},
    {"power_up", "[1,0,2,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
    {"setting_music", 1},
    {"SETTING_LANG", "EN"},
};

class SavedGarbageTest : public GameTest {
protected:
    void Seed(const Settings::Values& values) {
        for (const auto& [key, value] : values) {
            std::visit([&](const auto& held) { SetValue(key, held); }, value);
        }
    }

    void SetValue(const std::string& key, int value) { Saved().SetInt(key, value); }
    void SetValue(const std::string& key, float value) { Saved().SetFloat(key, value); }
    void SetValue(const std::string& key, const std::string& value) { Saved().SetString(key, value); }

    // The screens that read the saved keys, a battle, and a restart that reads what they wrote.
    void PlayThrough() {
        Start();
        Play(kThrough);
        Start();
        Play("open HomeLanscape\nwait 2");
    }

    // The same where the game may rightly refuse a step, as when a table it needs is broken.
    void WalkThrough() {
        Start();
        for (const std::string& line : Split(kThrough, '\n')) interpreter.Run(line);
        Start();
        interpreter.Run("open HomeLanscape");
    }

    static constexpr char kThrough[] = R"(open HomeLanscape
                                          wait 2
                                          open UpgradeUIManager
                                          wait 1
                                          open PopupBuySkin
                                          wait 1
                                          open PopupTechnology
                                          wait 1
                                          open PopupChallenges
                                          wait 1
                                          open PopupTournament
                                          wait 1
                                          level 6
                                          wait 5)";
};

class EveryKeyGarbageTest : public SavedGarbageTest, public testing::WithParamInterface<Garbage> {};

TEST_P(EveryKeyGarbageTest, TheGameStartsAndPlays) {
    Seed(kMidGame);
    for (const char* key : kSavedKeys) Seed({{key, GetParam().value}});
    EXPECT_NO_THROW(PlayThrough());
}

INSTANTIATE_TEST_SUITE_P(Garbage, EveryKeyGarbageTest, testing::ValuesIn(kGarbage), NameOf);

class OneKeyGarbageTest : public SavedGarbageTest, public testing::WithParamInterface<const char*> {};

// Keys that rightly follow another: a player without a highest level has seen none of the review prompt, the ads and
// the challengers that come with later levels, the day's counter and a free boosters' day that starts afresh are
// copied into the synchronised progress, and a first visit of the camp sets the weekly gifts up again.
const std::map<std::string_view, std::vector<std::string_view>> kFollowers{
    {"highest_level", {"review", "Total_Revenue", "IS_FIRST_TIME"}},
    {"key_day", {"sync_progress_data"}},
    {"LAST_DAY_FREE_BOOSTER", {"sync_progress_data"}},
    {"FIRST_TIME_VISITING_HOME", {"SetUpDay0"}},
};

bool Follows(std::string_view key, std::string_view broken) {
    const auto followers = kFollowers.find(broken);
    return followers != kFollowers.end() && std::ranges::find(followers->second, key) != followers->second.end();
}

// Each start rolls these afresh: the pack on offer, and the minutes by which the challengers' notices are spread.
constexpr std::string_view kRolledAtEachStart[] = {"CHECK_RANDOM_PACK", "SAVE_LOCAL_TIME_"};

bool IsRolled(std::string_view key) {
    return std::ranges::any_of(kRolledAtEachStart, [key](std::string_view start) { return key.starts_with(start); });
}

// Compared with the same play, from the same moment, on the same profile with nothing broken.
TEST_P(OneKeyGarbageTest, LeavesTheOtherKeysAsTheyWere) {
    const DateTime start = play.GetCalendar().Now();
    Seed(kMidGame);
    PlayThrough();
    const Settings::Values untouched = Saved().All();

    play.GetCalendar().Set(start);
    Saved().DeleteAll();
    Seed(kMidGame);
    Seed({{GetParam(), Value(std::string(R"({"0":[null],"TYPE":"x"})"))}});
    PlayThrough();
    for (const auto& [key, value] : untouched) {
        if (key == GetParam() || IsRolled(key) || Follows(key, GetParam())) continue;
        const auto now = Saved().All().find(key);
        EXPECT_TRUE(now != Saved().All().end() && now->second == value) << key << " changed";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, OneKeyGarbageTest, testing::ValuesIn(kSavedKeys), [](const auto& info) {
    std::string name = info.param;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

class RemoteGarbageTest : public SavedGarbageTest, public testing::WithParamInterface<Garbage> {};

TEST_P(RemoteGarbageTest, EveryRemoteSettingKeepsTheGamesOwn) {
    Seed(kMidGame);
    for (const char* key : kRemoteKeys) play.GetApp().GetServices().SetRemoteValue(key, TextOf(GetParam()));
    EXPECT_NO_THROW(PlayThrough());
}

INSTANTIATE_TEST_SUITE_P(Garbage, RemoteGarbageTest, testing::ValuesIn(GarbageTexts()), NameOf);

class TableGarbageTest : public SavedGarbageTest, public testing::WithParamInterface<std::tuple<const char*, Garbage>> {
protected:
    // A broken language table rightly leaves texts missing.
    void TearDown() override {}
};

TEST_P(TableGarbageTest, ABrokenTableIsLoggedAndHasNoRows) {
    const auto& [table, garbage] = GetParam();
    files.Write(fmt::format("Data/{}.txt", table), TextOf(garbage));
    Seed(kMidGame);
    const Log::Capture log;
    EXPECT_NO_THROW(WalkThrough());
    EXPECT_TRUE(TextOf(garbage).empty() || log.Contains(table)) << "nothing said of the broken table";
}

INSTANTIATE_TEST_SUITE_P(Tables, TableGarbageTest,
                         testing::Combine(testing::ValuesIn(kTables), testing::ValuesIn(GarbageTexts())),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param).name);
                         });

class CloudGarbageTest : public SavedGarbageTest, public testing::WithParamInterface<Garbage> {};

// A copy with one unsound value is refused whole; one that is taken must leave a game that plays.
TEST_P(CloudGarbageTest, AnUnsoundCopyChangesNothing) {
    Seed(kMidGame);
    Start();
    const std::vector<std::string> restored = CloudCopy::RestoredKeys();
    const services::UserData sound = CloudCopy::Collect({restored.begin(), restored.end()});
    for (const auto& [key, value] : sound) {
        services::UserData cloud = sound;
        cloud[key] = TextOf(GetParam());
        const Settings::Values before = Saved().All();
        if (!CloudCopy::Restore(cloud)) {
            EXPECT_EQ(Saved().All(), before) << key;
            continue;
        }
        EXPECT_NO_THROW(PlayThrough()) << key;
        ASSERT_TRUE(CloudCopy::Restore(sound));
    }
}

INSTANTIATE_TEST_SUITE_P(Garbage, CloudGarbageTest, testing::ValuesIn(GarbageTexts()), NameOf);

}  // namespace
}  // namespace game
