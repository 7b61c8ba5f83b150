/*
 * Checks the numbers behind units and statues without playing a battle. Each test sets levels,
 * talents, skins and technologies in the shared data, then reads the totals from the Character
 * rows or the statue. The player's values come from the player's own progress. An enemy's come
 * from the arguments or from the stored PvP opponent, as the play mode and status in GlobalSetting
 * decide.
 */
#include "battle/stats/BossData.h"
#include "battle/stats/Player.h"
#include "foundation/GlobalSetting.h"
#include "online/pvp/PvpLevelData.h"
#include "progression/talents/TalentGSheet.h"
#include "progression/talents/TalentManager.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "support/ProgressionTest.h"

namespace game {
namespace {

using enum UnitType;

class StatsTest : public ProgressionTest {
protected:
    void SetUp() override { Start(); }

    // The id must exist, as the pointer found is followed unchecked.
    static const TalentData& Talent(int id) { return *TalentGSheet::Instance().GetTalentDataByID(id); }

    // Level 10 swordmen in silver with two talents, behind a level 9 statue with one.
    static Player& FaceOpponent() {
        // A reference to the shared pointer itself, so the assignment installs the new opponent.
        // The returned object lives as long as it stays installed, and another call replaces it.
        auto& opponent = PvpLevelData::Instance().pvpOpponentData = std::make_shared<Player>();
        opponent->stastueConquerLevel = 9;
        opponent->unitConquerLevelDictionary = {{SWORD, 10}};
        opponent->unitConquerSkinDictionary = {{SWORD, UnitSkin::SILVER}};
        opponent->unitConquerTalentDictionary = {
            {SWORD, {Talent(11), Talent(13)}}, {MAGE, {Talent(41)}}, {GOAL, {Talent(61)}}};
        return *opponent;
    }
};

TEST_F(StatsTest, APlayerUnitAddsLevelTalentsTechnologyAndSkin) {
    const Character& sword = Row(SWORD);
    EXPECT_EQ(sword.FINALDAMAGE(), 20);
    EXPECT_EQ(sword.FINALHP(), 100) << "a skin's values stop at the first 0";
    EXPECT_THAT(sword.counterUnit, testing::ElementsAre(MAGE, GIANT));

    sword.SetLEVEL(10);
    // The slots are filled with talents 11, 12 and so on, one after the other.
    for (int slot = 0; slot < kTalentSlots; ++slot) sword.SetTalent(slot, 11 + slot);
    UnitUpgrade::Instance().SetEquipSkin(SWORD, UnitSkin::SILVER);
    SetTechnology(TechnologyType::AtkTech, 5);
    SetTechnology(TechnologyType::HpTech, 3);
    SetTechnology(TechnologyType::AtkSpeedTech, 10);
    SetTechnology(TechnologyType::ReceivedTech, 2);

    // The damage grows by 2 a level, from 20 to 40 at level 10, and the bonuses are shares of that
    // 40.
    EXPECT_FLOAT_EQ(sword.FINALDAMAGE(), 40 + 6 + 2 + 8);
    // The bonuses above make 16 of 40, a factor of 1.4, applied here to level 11's 42.
    EXPECT_FLOAT_EQ(sword.NextUpgradeDamage(), 42 * 1.4f);
    EXPECT_FLOAT_EQ(sword.FINALHP(), 200 + 20 + 6);
    EXPECT_FLOAT_EQ(sword.FINALMOVESPEED(), 3);
    EXPECT_FLOAT_EQ(sword.FINALATTACKSPEED(), 1.2f * 1.6f);
    EXPECT_EQ(sword.FINALPRICE(), 100);
    EXPECT_FLOAT_EQ(sword.FINALRECIEVEDDAMAGE(), 0.27f) << "the special talent does not count";
    EXPECT_EQ(TalentManager::StartUnits(SWORD), 3);
}

TEST_F(StatsTest, PricesRoundHalvesToEven) {
    Row(MINER).SetTalent(0, 1);
    EXPECT_EQ(Row(MINER).BonusPrice(), -2);
    SetTechnology(TechnologyType::PriceTech, 10);
    // 125 less a tenth is 112.5, which goes to the even 112 where ordinary rounding would give
    // 113.
    EXPECT_EQ(Row(SWORD).FINALPRICE(), 112);
}

TEST_F(StatsTest, MinionsGoByTheMagesTalentsAndUnknownTalentsAddNothing) {
    Row(MAGE).SetTalent(0, 41);
    // No talent has the id 49, so the slot is taken but counts as nothing, and neither does 19
    // below.
    Row(MAGE).SetTalent(1, 49);
    EXPECT_FLOAT_EQ(Row(MINION).FINALDAMAGE(), 15);
    EXPECT_FLOAT_EQ(Row(MAGE).FINALDAMAGE(), 55);
    EXPECT_EQ(TalentManager::StartUnits(MAGE), 0);

    Row(SWORD).SetTalent(0, 19);
    EXPECT_EQ(TalentManager::StartUnits(SWORD), 0);
}

TEST_F(StatsTest, ARepeatedSkinEffectCountsTwiceOnlyForThePlayer) {
    UnitUpgrade::Instance().SetEquipSkin(SWORD, UnitSkin::BRONZE);
    // Bronze holds the same tenth of health twice. On a base of 100 the player gets both, 120, and
    // an enemy one, 110.
    EXPECT_FLOAT_EQ(Row(SWORD).FINALHP(), 120);
    EXPECT_FLOAT_EQ(Row(SWORD).ENEMYHP(0, UnitSkin::BRONZE), 110);
}

TEST_F(StatsTest, ThePlayContextDecidesWhichEnemyStatsComeFromTheOpponent) {
    const Character& sword = Row(SWORD);
    FaceOpponent();
    // Outside PvP the opponent is ignored: level 5 gives 20 + 5 * 2 = 30, and silver adds a fifth.
    EXPECT_FLOAT_EQ(sword.ENEMYDAMAGE(5, UnitSkin::SILVER), 36);
    EXPECT_EQ(sword.ENEMYATTACKSPEED(), 1);
    EXPECT_EQ(sword.ENEMYRECEIVEDDAMAGE(), 0);
    EXPECT_EQ(sword.ENEMYPRICE(), 125);

    GlobalSetting::Instance().MODE = PLAY_MODE::PVP;
    // In PvP the health still follows the level passed in, 100 + 5 * 10, while speed, price and
    // damage taken already follow the opponent.
    EXPECT_FLOAT_EQ(sword.ENEMYHP(5, UnitSkin::NONE), 150);
    EXPECT_FLOAT_EQ(sword.ENEMYMOVEMENTSPEED(UnitSkin::GOLD), 3);
    EXPECT_FLOAT_EQ(sword.ENEMYATTACKSPEED(), 1.8f);
    EXPECT_FLOAT_EQ(sword.ENEMYRECEIVEDDAMAGE(), 0.25f);
    EXPECT_EQ(sword.ENEMYPRICE(), 100);

    GlobalSetting::Instance().STATUS = PLAYER_STATUS::PLAYING_CONQUER;
    // Conquest also takes level and skin from the opponent, so the 5 and NONE passed in no longer
    // matter: level 10 gives 200, and a bonus of 20 comes on top.
    EXPECT_FLOAT_EQ(sword.ENEMYHP(5, UnitSkin::NONE), 220);
    EXPECT_FLOAT_EQ(sword.ENEMYDAMAGE(5, UnitSkin::NONE), 40 + 2 + 8) << "only the last talent value counts";
    // A minion has no entry of its own in the opponent's data and goes by the mage's talent.
    EXPECT_FLOAT_EQ(Row(MINION).ENEMYDAMAGE(5, UnitSkin::NONE), 15);
}

TEST_F(StatsTest, TheStatueGrowsDifferentlyForThePlayerAndAnOpponent) {
    const Statue& statue = CharacterData::Instance().Statue();
    // The player's statue keeps its talents in the row of the base archer, whereas an opponent's
    // are listed under GOAL.
    Row(BASE_ARCHER).SetTalent(0, 61);
    EXPECT_EQ(statue.HP(), 1150);
    EXPECT_EQ(statue.GoldPerSec(), 2) << "2.5 rounds to even";

    UnitUpgrade::Instance().SetStatueLevels(9);
    SetTechnology(TechnologyType::BonusGoldTech, 2);
    EXPECT_EQ(statue.TrueHP(), 1900);
    EXPECT_EQ(statue.GoldPerSec(), 6);

    FaceOpponent();
    EXPECT_EQ(statue.PvpHp(), 1915);
    // The opponent's income does not follow the player's bonus gold technology, which has just
    // raised the player's own to 6.
    EXPECT_EQ(statue.PvpGoldPerSec(), 2);
}

TEST_F(StatsTest, AnOpponentIsSavedWithoutItsTalents) {
    // Changes the installed opponent, the same object that is saved on the next line.
    FaceOpponent().skinStatue = 8;
    const Json saved = PvpLevelData::Instance().pvpOpponentData->ToJson();
    // Units are written by name and skins by number, silver being 2.
    EXPECT_EQ(saved["unitConquerSkinDictionary"].dump(), R"({"SWORD":2})");

    const auto loaded = Config(saved, "saved").As<Player>();
    EXPECT_EQ(loaded.GetUnitLevel(SWORD), 10);
    // The base archer has no level of its own and takes that of the statue.
    EXPECT_EQ(loaded.GetUnitLevel(BASE_ARCHER), 9);
    EXPECT_EQ(loaded.GetUnitSkin(SWORD), UnitSkin::SILVER);
    EXPECT_EQ(loaded.skinStatue, 8);
    EXPECT_THAT(loaded.unitConquerTalentDictionary, testing::IsEmpty());
}

TEST_F(StatsTest, TheChosenBossCountsOnlyInAStoryBattle) {
    BossData& bosses = BossData::Instance();
    bosses.DetectBossLevel(1, 5);
    // The status is looked at when the question is asked, so the boss found before stays known and
    // counts again once the story is back.
    GlobalSetting::Instance().STATUS = PLAYER_STATUS::PLAYING_ENDLESS;
    EXPECT_FALSE(bosses.IsBossLevel());
    GlobalSetting::Instance().STATUS = PLAYER_STATUS::PLAYING_STORY;
    EXPECT_EQ(bosses.CurrentBoss(), bosses.locations.front().boss);
    bosses.DetectBossLevel(2, 5);
    EXPECT_FALSE(bosses.IsBossLevel());

    EXPECT_EQ(BossData::GetMinibossData(2).heath, 902);
    EXPECT_EQ(BossData::GetBossData(1).heath, 1001);
}

}  // namespace
}  // namespace game
