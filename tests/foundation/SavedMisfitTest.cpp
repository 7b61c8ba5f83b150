// Saved records that are well formed but whose parts do not fit together (a hand-edited profile, a copy from a
// broken device): each is read as far as it fits, so that nothing is worn, claimed or paid that was never earned.
#include "battle/stats/CharacterData.h"
#include "battle_ui/powerups/PowerupData.h"
#include "foundation/player/PlayerData.h"
#include "online/backend/CloudCopy.h"
#include "online/pvp/QuickMatch.h"
#include "progression/statues/SkinStatueManager.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "shop/tasks/AchievementManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using enum UnitType;
using SavedMisfitTest = GameTest;

// The records are written before Start, so the misfits are already there when the game reads its
// save. A part that does not fit is dropped alone, and what fits around it stays.
TEST_F(SavedMisfitTest, NothingIsWornThatWasNeverBought) {
    // Units are parted by underscores and a unit's slots by @. The miners come first, then the
    // swords and the archers, and the statue's 61 is in the last group. A kept -1 is read as a
    // locked slot, while a talent that is refused leaves its slot open but empty, so 15@16@-1
    // becomes 15, empty, locked.
    Saved().SetString("unit_talent", "62@-1@-1_15@16@-1_21@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1_61@-1@-1");
    Saved().SetString("TALENT_UNLOCK", R"({"SWORD":[15],"GOAL":[61],"MINER":[62]})");
    // The places follow the same order of units: the swords' 1 is read as bronze and stays, while
    // the archers' 2 falls back to no skin at all rather than to a lesser one.
    Saved().SetString("unit_skin", "0_1_2_0_0_0_0");
    Saved().SetString("SKIN_UNIT_JSON",
                      R"([{"type":0,"unitUnlockedList":[2,3,4,5,6,7]},{"type":1,"unitUnlockedList":[3]}])");
    // Skin 3 is worn but only 2 was bought, so the plain skin is worn instead. The bought 2 is not
    // put on in its place.
    Saved().SetString("SKIN_STATUE_JSON", R"({"Equip":[3],"Bought":[2]})");
    Start();

    const UnitUpgrade& store = UnitUpgrade::Instance();
    EXPECT_EQ(store.GetTalent(SWORD), (TalentSlots{15, kSlotEmpty, kSlotLocked})) << "16 was never bought";
    // Talent 21 is in none of the lists of TALENT_UNLOCK, so the slot is emptied but not locked.
    EXPECT_EQ(store.GetTalent(ARCHER)[0], kSlotEmpty);
    EXPECT_EQ(store.GetTalent(MINER)[0], kSlotEmpty) << "a statue's talent, though bought under the miners";
    EXPECT_EQ(store.GetTalent(BASE_ARCHER)[0], 61) << "the statue's talents are bought under GOAL";
    EXPECT_EQ(store.GetEquipSkinOf(SWORD), UnitSkin::BRONZE);
    EXPECT_EQ(store.GetEquipSkinOf(ARCHER), UnitSkin::NONE) << "silver is not the archers'";

    SkinStatueManager& statues = SkinStatueManager::Instance();
    EXPECT_EQ(statues.CURRENTSKIN().ID, SkinStatueBase::kPlainId);
    EXPECT_TRUE(statues.HasBought(2)) << "what was bought stays";
    // The plain skin counts as bought although the saved list holds only 2, so there is always one
    // to fall back on.
    EXPECT_TRUE(statues.HasBought(SkinStatueBase::kPlainId));
}

// Each technology's bonus is what its level gives, and its level lies within its highest.
TEST_F(SavedMisfitTest, ATechnologysBonusFollowsFromItsLevel) {
    // Kind 4 stands here twice. Its first row wins, and at level 0 that row gives 0, whatever its
    // kept amount says; had the second been taken, the bonus would not be 0.
    Saved().SetString("TECHNOLOGY", R"([{"technology":4,"amount":900000,"level":0,"max":10},
                                        {"technology":0,"amount":7,"level":60,"max":50},
                                        {"technology":4,"amount":20,"level":10,"max":10},
                                        {"technology":8,"amount":3,"level":3,"max":10}])");
    Start();
    CharacterData& technologies = CharacterData::Instance();
    EXPECT_EQ(technologies.TechnologyAmount(TechnologyType::PlayingGoldTech), 0);
    // The kept level 60 is cut to the highest, 50, and the bonus is then worked out from 50, so
    // the kept amount of 7 counts for nothing.
    EXPECT_EQ(technologies.DataTechnology(TechnologyType::AtkTech)->level, 50);
    EXPECT_EQ(technologies.TechnologyAmount(TechnologyType::AtkTech), 50);
    EXPECT_EQ(technologies.TechnologyAmount(TechnologyType::BonusGoldTech), 3);
    EXPECT_EQ(technologies.lsDataTechnology.size(), 3u) << "a kind kept twice is taken once";
}

TEST_F(SavedMisfitTest, ATaskIsReadyToClaimOnlyOnceItsCountReachesItsTarget) {
    // Both tasks are marked with the same status, so only the counts, 3 and 10, can make one claim
    // fail and the other succeed.
    Saved().SetString("ACHIEVEMENT_DATA", R"({"DAILY_kill_archer":{"progress":3,"status":1},
                                              "DAILY_kill_spearman":{"progress":10,"status":1}})");
    Start();
    AchievementManager& tasks = AchievementManager::Instance();
    EXPECT_FALSE(tasks.Claim(ACHIEVEMENTTYPE::DAILY_kill_archer));
    // The refused claim leaves the count as it was, so the player can go on from 3.
    EXPECT_EQ(tasks.GetAchievementData(ACHIEVEMENTTYPE::DAILY_kill_archer).progress, 3);
    EXPECT_TRUE(tasks.Claim(ACHIEVEMENTTYPE::DAILY_kill_spearman));
}

TEST_F(SavedMisfitTest, APowerUpIsOwnedNoFewerThanNoneTimesAndNoMoreThanAWalletHolds) {
    // The list is read by position: -5 is raised to 0, the largest int is cut to the wallet's
    // limit, and 3 passes unchanged.
    Saved().SetString("power_up", "[-5,2147483647,3]");
    Start();
    const auto& powerups = PowerupData::Instance().Powerups;
    ASSERT_GE(powerups.size(), 3u);
    EXPECT_EQ(powerups[0].Amount(), 0);
    EXPECT_EQ(powerups[1].Amount(), PlayerData::kMaxCurrency);
    EXPECT_EQ(powerups[2].Amount(), 3);
}

// A gift of the day pays what it can draw, and the chain of claims can be followed from wherever it was kept.
TEST_F(SavedMisfitTest, AnHourGiftPaysOnlyWhatItCanDraw) {
    // The game starts first here, because the date written below has to be that of its own
    // calendar. With today's date kept, a change of day cannot be what corrects the values.
    Start();
    const std::string today = FormatDateTime(play.GetCalendar().Now());
    Saved().SetString("LAST_TIME_HOUR_GIFT", today);
    // A place before the first gift is read as the start of the chain, so gift 0 can be claimed.
    Saved().SetInt("LAST_HOUR_GIFT", -7);
    Saved().SetInt("HOUR_GIFT_0", 999'999'999);
    Saved().SetString("LIST_REWARD_HOURGIF_4", R"([{"TYPE":4,"VALUE":100000,"ID1":1}])");
    Play("open PopupHourGifts \n wait 1");
    const int gold = Saved().GetInt("HOUR_GIFT_0");
    EXPECT_TRUE(gold >= 100 && gold <= 200) << gold;
    EXPECT_EQ(play.Widget("hourGift0/btnVideo/label").text, "Claim");
    EXPECT_THAT(Saved().GetString("LIST_REWARD_HOURGIF_4"), testing::Not(testing::HasSubstr("100000")));

    // A place past the last gift means that all are claimed. The popup reads the saved place again
    // on opening, so no restart is needed.
    Saved().SetInt("LAST_HOUR_GIFT", 99);
    Play("open PopupHourGifts \n wait 1");
    EXPECT_EQ(play.Widget("hourGift4/btnVideo/label").text, "Claimed");
}

TEST_F(SavedMisfitTest, AKeptNegativeCountGivesNoQuickMatchesBeyondTheQuota) {
    Start();
    // The day is settled first, so that TryTake finds the same day and does not clear the count
    // itself. The -50 then has to be read as 0, and one match taken leaves 1, not -49.
    QuickMatchQuota::ResetIfNewDay();
    Saved().SetInt(QuickMatchQuota::kCountKey, -50);
    EXPECT_EQ(QuickMatchQuota::pvpDailyTime(), 0);
    EXPECT_TRUE(QuickMatchQuota::TryTake());
    EXPECT_EQ(Saved().GetInt(QuickMatchQuota::kCountKey), 1);
}

// The synced maps carry small counts and times; the wallet and the records come by their own keys and checks.
TEST_F(SavedMisfitTest, ACloudCopyWhoseSyncedMapsReachBeyondThemIsRefused) {
    Saved().SetString("unit_upgrade", "3_5_2_1_0_0_0_0");
    Saved().SetString("statue_upgrade", "2");
    Start();
    // The copy is collected from the very keys that Restore expects, so it is complete before
    // anything in it is spoilt.
    const std::vector<std::string> restored = CloudCopy::RestoredKeys();
    services::UserData sound = CloudCopy::Collect({restored.begin(), restored.end()});
    for (auto& [key, value] : sound) {
        if (value.empty()) value = "0";  // as an empty text travels
    }
    // The untouched copy has to pass first; otherwise the refusals below could have some other
    // cause than the one changed entry.
    ASSERT_TRUE(CloudCopy::Restore(sound));
    // In turn: a wallet key among the counts, a count below zero, and a record's key among the
    // times.
    const std::pair<const char*, const char*> misfits[] = {
        {"SYNC_PROGRESS_JSON", R"({"key_gem":999999999})"},
        {"SYNC_PROGRESS_JSON", R"({"FREE_GOLD_VIDEO_COUNT":-1000})"},
        {"TIME_PROGRESS_JSON", R"({"CHAPTER_DATA":"{}"})"},
    };
    for (const auto& [key, value] : misfits) {
        services::UserData cloud = sound;
        cloud[key] = value;
        // A refusal has to leave every saved value as it was, so the whole of the settings is
        // compared and not just the misfit's key.
        const Settings::Values before = Saved().All();
        EXPECT_FALSE(CloudCopy::Restore(cloud)) << value;
        EXPECT_EQ(Saved().All(), before) << value;
    }
    services::UserData counts = sound;
    counts["SYNC_PROGRESS_JSON"] = R"({"FREE_GOLD_VIDEO_COUNT":2,"key_day":3})";
    EXPECT_TRUE(CloudCopy::Restore(counts));
}

}  // namespace
}  // namespace game
