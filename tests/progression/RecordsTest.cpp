/*
 * Checks that saved progression survives loading, changing and saving: unit upgrades, talents,
 * skins, shards, statue skins and technology. Most tests write raw texts under the saved keys,
 * call Start to load them, act through the stores and compare the exact text or the values that
 * come back. A further Start within a test plays the part of a restart. The last test uses the
 * plain game fixture instead and walks the talent and skin tables for missing texts and pictures.
 */
#include "progression/skins/SkinData.h"
#include "progression/skins/SkinShardData.h"
#include "progression/statues/SkinStatueManager.h"
#include "progression/talents/TalentGSheet.h"
#include "progression/talents/TalentIcons.h"
#include "progression/talents/TalentUnlock.h"
#include "progression/technology/Research.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "progression/widgets/StatTexts.h"
#include "support/ProgressionTest.h"

namespace game {
namespace {

using enum UnitType;
using testing::ElementsAre;
using testing::StartsWith;
using ProgressionRecords = ProgressionTest;
using ProgressionContent = GameTest;

TEST_F(ProgressionRecords, UpgradesLoadOlderAndShortTextsAndSaveThemWhole) {
    // These texts must be in place before Start, which loads them. They are too short or partly
    // unreadable, and the first save after a change writes them out in full.
    Saved().SetString("unit_upgrade", "1_2_3_4_5_6_7");
    Saved().SetString("unit_talent", "3@x@-1_nonsense_21@0");
    Saved().SetString("unit_skin", "2_999");
    Saved().SetString("TALENT_UNLOCK", R"({"MINER":[3],"ARCHER":[21]})");
    Saved().SetString("SKIN_UNIT_JSON", R"([{"type":2,"unitUnlockedList":[2]}])");
    Saved().SetString("statue_upgrade", "3");
    Start();

    UnitUpgrade& store = UnitUpgrade::Instance();
    // The 9 does not take: the level reads 3, and the saved text gains an eighth number that is
    // not 9 either.
    store.SetLevel(BASE_ARCHER, 9);
    EXPECT_EQ(store.GetLevel(BASE_ARCHER), 3);
    EXPECT_EQ(Saved().GetString("unit_upgrade"), "1_2_3_4_5_6_7_5");

    // Only the last of these three calls leaves a mark. A unit has three talent slots, 0 to 2, so
    // the miner's slot 3 is refused, and GOAL's 61 is not saved.
    store.SetTalent(GOAL, 0, 61);
    store.SetTalent(MINER, 3, 5);
    store.SetTalent(BASE_ARCHER, 0, 62);
    // Each bad part is mended by itself: 3@x@-1 becomes 3@0@-1, the unreadable entry becomes the
    // default 0@-1@-1, and 21@0 gets the missing -1.
    EXPECT_EQ(Saved().GetString("unit_talent"), "3@0@-1_0@-1@-1_21@0@-1_0@-1@-1_0@-1@-1_0@-1@-1_62@-1@-1");

    store.SetEquipSkin(MINION, UnitSkin::FIRE);
    store.SetEquipSkin(GIANT, UnitSkin::FIRE);
    // The unknown skin 999 has become 0, FIRE is saved as 9 in the giant's place, and the minion's
    // skin leaves no trace.
    EXPECT_EQ(Saved().GetString("unit_skin"), "2_0_0_0_0_9_0");
}

TEST_F(ProgressionRecords, TalentsAreOrderedByUnlockLevelAndABrokenRowIsLeftOut) {
    Start();
    const TalentGSheet& table = TalentGSheet::Instance();
    std::vector<int> ids;
    // The index runs on until the table answers null, which marks the end of the unit's talents.
    for (int i = 0; const TalentData* talent = table.GetTalentDatabyIndexType(SWORD, i); ++i) ids.push_back(talent->id);
    EXPECT_THAT(ids, ElementsAre(12, 11, 13));
    // Pointers are compared, so both lookups must lead to the same record and not to equal copies.
    EXPECT_EQ(table.GetTalentDatabyIndexType(GOAL, 0), table.GetTalentDataByID(61));
    EXPECT_EQ(table.GetTalentDatabyIndexType(BASE_ARCHER, 0), nullptr);
    for (int id : {-1, 0, 14, 71}) EXPECT_EQ(table.GetTalentDataByID(id), nullptr) << id;
}

TEST_F(ProgressionRecords, PurchasesAreSavedInTheirFixedForms) {
    Start();
    TalentUnlock::Instance().UnlockTalent(MINER, 1);
    TalentUnlock::Instance().UnlockTalent(MINER, 3);
    // The sword is unlocked twice, yet the saved list must name it once.
    for (UnitType unit : {SWORD, SPEAR, SWORD}) SkinData::Instance().Unlock(unit, UnitSkin::FIRE, true);
    SkinShardData::Instance().Add(UnitSkin::STONE, MINER, 3);
    // Neither this shard nor the dragon's is kept: GOAL has no entry in the saved text, and the
    // dragon's count reads 0 after the restart.
    SkinShardData::Instance().Add(UnitSkin::STONE, GOAL, 1);
    SkinShardData::Instance().Add(UnitSkin::DRAGON, MINER, 1);
    SkinStatueManager::Instance().Bought(8);
    SkinStatueManager::Instance().Equip(8);

    EXPECT_EQ(Saved().GetString("TALENT_UNLOCK"), R"({"MINER":[1,3]})");
    EXPECT_EQ(Saved().GetString("SKIN_UNIT_JSON"), R"([{"Name":"NONE","type":0,"unitUnlockedList":[2,3,4,5,6,7]},)"
                                                   R"({"Name":"FIRE","type":9,"unitUnlockedList":[3,5]}])");
    // Only the beginning is compared, because the other skins follow in the same text.
    EXPECT_THAT(
        Saved().GetString("SKIN_SHARD_DATA"),
        StartsWith(R"({"STONE":{"data":{"MINER":3,"SWORD":0,"ARCHER":0,"SPEAR":0,"MAGE":0,"GIANT":0}},"BONE")"));
    // Statue skin 1 is listed as bought although the test never bought it, so it is owned from the
    // start.
    EXPECT_EQ(Saved().GetString("SKIN_STATUE_JSON"), R"({"Equip":[8],"Bought":[1,8]})");

    Start();
    EXPECT_TRUE(TalentUnlock::Instance().IsUnlock(MINER, 3));
    EXPECT_TRUE(SkinData::Instance().IsUnlock(SPEAR, UnitSkin::FIRE));
    EXPECT_EQ(SkinShardData::Instance().GetValue(UnitSkin::STONE, MINER), 3);
    EXPECT_EQ(SkinShardData::Instance().GetValue(UnitSkin::DRAGON, MINER), 0);
    EXPECT_EQ(SkinStatueManager::Instance().CURRENTSKIN().stat1, 100);
}

TEST_F(ProgressionRecords, OlderSkinAndShardKeysAreCarriedOver) {
    // The old Tree record becomes the LEAF skin, and its unlocked type 4 is the archer. The broken
    // text for ICE beside it must not stop the others from being carried over.
    Saved().SetString("SKIN_DATA_TREE", R"({"skin":7,"name":"Tree","unlockedTypes":[4]})");
    Saved().SetString("SKIN_DATA_ICE", "broken");
    Saved().SetInt("COUNT_VIDEO_SKIN_MINER_STONE", 12);
    Start();
    EXPECT_TRUE(SkinData::Instance().IsUnlock(ARCHER, UnitSkin::LEAF));
    EXPECT_EQ(SkinShardData::Instance().GetValue(UnitSkin::STONE, MINER), 12);

    // With the new record gone, loading again could find the skin only in the old key, so this
    // shows that the old key is not read twice.
    Saved().DeleteKey("SKIN_UNIT_JSON");
    SkinData::Instance().Load();
    EXPECT_FALSE(SkinData::Instance().IsUnlock(ARCHER, UnitSkin::LEAF)) << "the migration runs once";
}

TEST_F(ProgressionRecords, UnreadableTextCountsAsMissing) {
    // The texts go from no JSON at all, through JSON of the wrong kind, to a proper list with an
    // unknown type and the largest int as its amount. Each is put under every key, so a store also
    // meets shapes meant for another.
    for (const char* text : {"", "0", "null", "{oops", "[7]", R"({"MINER":"x","Equip":[]})",
                             R"([{"technology":0,"amount":2147483647,"type":99}])"}) {
        SCOPED_TRACE(text);
        for (const char* key : {"TECHNOLOGY", "TALENT_UNLOCK", "SKIN_UNIT_JSON", "SKIN_SHARD_DATA", "SKIN_STATUE_JSON",
                                "unit_upgrade", "unit_talent", "unit_skin", "statue_upgrade"}) {
            Saved().SetString(key, text);
        }
        Start();
        EXPECT_EQ(Row(SWORD).FINALDAMAGE(), 20);
        EXPECT_EQ(CharacterData::Instance().lsDataTechnology.size(), 9u);
        EXPECT_FALSE(TalentUnlock::Instance().IsUnlock(MINER, 1));
        EXPECT_TRUE(SkinData::Instance().IsUnlock(SWORD, UnitSkin::NONE));
        EXPECT_EQ(SkinStatueManager::Instance().CURRENTSKIN().ID, 1);
        // Adding after the bad load shows that the store was left with a usable record, not merely
        // without an error.
        SkinShardData::Instance().Add(UnitSkin::ICE, MAGE, 2);
        EXPECT_EQ(SkinShardData::Instance().GetValue(UnitSkin::ICE, MAGE), 2);
    }
}

TEST_F(ProgressionRecords, AnUnknownOrUnlistedStatueSkinIsThePlainOne) {
    // Statue skin 3 is bought and equipped here but is not in the table, so the equipped skin
    // falls back to 1.
    Saved().SetString("SKIN_STATUE_JSON", R"({"Equip":[3],"Bought":[1,3]})");
    Start();
    EXPECT_EQ(SkinStatueManager::Instance().GetAllSkinStatue().size(), 2u);
    EXPECT_EQ(SkinStatueManager::Instance().CURRENTSKIN().ID, 1);

    // Even an empty table must leave a current skin to draw.
    files.Write("Data/SkinStatueData.txt", "[]");
    Start();
    EXPECT_EQ(SkinStatueManager::Instance().CURRENTSKIN().skeletonSkinName, "tuong_main0");
}

TEST_F(ProgressionRecords, RollsFollowTheWeightsAndStopAtTheMaxima) {
    Start();
    // Trying each number from 0 to 99 once counts the weights exactly, with no chance involved;
    // they add up to 100.
    std::array<int, 9> chances{};
    for (int number = 0; number < 100; ++number) ++chances[ToInt(Research::Drawn(number))];
    EXPECT_THAT(chances, ElementsAre(15, 15, 10, 15, 10, 10, 10, 10, 5));

    // Nine technologies with two rolls each allow 18 rewards, after which RandomReward gives a
    // false result and ends the loop.
    for (DataTechnology& record : CharacterData::Instance().lsDataTechnology) record.max = 2;
    int rolls = 0;
    while (Research::RandomReward()) ++rolls;
    EXPECT_EQ(rolls, 18);

    Start();
    std::vector<int> amounts;
    for (const DataTechnology& record : CharacterData::Instance().lsDataTechnology) amounts.push_back(record.amount);
    // Four technologies hold 4 after their two rolls, so the maximum limits the rolls and not the
    // amount.
    EXPECT_THAT(amounts, ElementsAre(2, 2, 2, 2, 4, 4, 4, 4, 2));
    EXPECT_EQ(CharacterData::Instance().GetGoldForUpgradeTechnology(), 19000);
}

// A text that is missing fails the test as it ends.
TEST_F(ProgressionContent, EveryTalentAndSkinHasItsTextsAndPictures) {
    Start();
    const auto exists = [&](const std::string& sprite) { return play.GetResources().Find("Art/" + sprite + ".svg"); };
    const TalentIcons icons = TalentIcons::Load();
    std::set<std::string> talentPictures;
    for (int id = 1; id <= 70; ++id) {
        const TalentData* talent = TalentGSheet::Instance().GetTalentDataByID(id);
        // An assertion, since the lines below use the pointer.
        ASSERT_NE(talent, nullptr) << id;
        // A brace left in the text would be a placeholder that nothing filled in.
        EXPECT_THAT(talent->Title() + talent->Description(), testing::Not(testing::HasSubstr("{")));
        EXPECT_TRUE(exists(icons.OfTalent(id))) << id;
        talentPictures.insert(icons.OfTalent(id));
    }
    // Talents share pictures: the 70 of them use ten.
    EXPECT_EQ(talentPictures.size(), 10u);
    ASSERT_EQ(SkinData::Instance().SkinPropertyData.size(), 18u);
    for (const SkinProperty& skin : SkinData::Instance().SkinPropertyData) {
        // The address must match too, so two entries of the same type would fail here.
        EXPECT_EQ(&skin, SkinData::Instance().GetSkinProperty(skin.type));
        EXPECT_EQ(skin.Description(), skin.GetEffectInfo());
        for (UnitType unit : kTrainableTypes) {
            EXPECT_THAT(UnitTitle(unit, skin.type), testing::Not(testing::IsEmpty()));
            EXPECT_NE(SkinData::GetEnemyAvatarUnit(unit, skin.type), SkinData::GetRandomPlayerAvatar());
            // A shard picture is required only of skins that are collected by shards.
            if (SkinShardData::TakesShards(skin.type)) {
                EXPECT_TRUE(exists(SkinData::GetShardIcon(skin.type, unit)));
            }
        }
    }
}

}  // namespace
}  // namespace game
