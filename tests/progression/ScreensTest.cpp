/*
 * Drives the progression popups with scripted taps and checks what they show, what they save and
 * what the singletons hold afterwards. A test seeds the save through Saved(), then opens a popup,
 * which starts the game, and then runs scripts against the widgets. Seeds have to be in place
 * before that start; later changes go through PlayerData or UnitUpgrade instead. The last test
 * runs on the online fixture and looks at the copy in the cloud after screens are closed.
 */
#include "battle/levels/Level.h"
#include "battle/stats/Player.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Showcases.h"
#include "foundation/player/PlayerData.h"
#include "progression/avatars/Avatar.h"
#include "progression/avatars/PopupInfoUnit.h"
#include "progression/skins/SkinData.h"
#include "progression/skins/SkinShardData.h"
#include "progression/skins/screen/PopupBuySkin.h"
#include "progression/talents/TalentGSheet.h"
#include "progression/talents/TalentIcons.h"
#include "progression/talents/ValueDisplay.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "progression/upgrades/UpgradeUIManager.h"
#include "progression/widgets/UnitSelectBar.h"
#include "support/OnlineTest.h"
#include "support/ProgressionTest.h"

namespace game {
namespace {

using enum UnitType;

class ProgressionScreens : public ProgressionTest {
protected:
    // At 11 the giant's tab is still blocked, with 13 on its lock. A test that needs the giant has
    // to write a higher level before it opens a popup.
    ProgressionScreens() { Saved().SetInt("highest_level", 11); }

    // Writes both currencies even when they are left out, so gold or gems seeded earlier by hand
    // are overwritten with 0. It also calls Start(), so it must come after the other seeds of a
    // test.
    void Open(std::string_view popup, int gold = 0, int gems = 0) {
        Saved().SetInt("key_gold", gold);
        Saved().SetInt("key_gem", gems);
        Start();
        play.Open(popup);
        play.Wait(1);
    }

    // Leaves the sword's silver and gold skins unowned, which the buying tests rely on. The list
    // of skins is written before Open, because Open starts the game.
    void OpenSkins(int gold = 0, int gems = 0) {
        Saved().SetString("SKIN_UNIT_JSON", R"([{"type":0,"unitUnlockedList":[2,3,4,5,6,7]},
                                                {"type":2,"unitUnlockedList":[4]}])");
        Open("PopupBuySkin", gold, gems);
    }
};

// Popups are kept across scenes, and the catalogue of skins is not.
TEST_F(ProgressionScreens, TheSkinCardsOutliveTheSceneThatTheyWereMadeIn) {
    OpenSkins(3000);
    // The cards already exist when the scene is replaced, so the taps below reach cards built in
    // the old scene. A card that clung to the old catalogue would have nothing valid to take its
    // price from.
    LoadScene("Blank");
    play.Wait(1);
    Play(R"x(tap skinSILVER
             expect text priceStat/value == "Price: 125 > 100"
             tap buttonBuyUnitSkin
             expect key unit_skin == "0_2_0_0_0_0_0"
             tap tabGOAL
             tap statueKingMidas
             expect shown buttonBuyStatueSkin)x");
}

TEST_F(ProgressionScreens, AnUpgradeTakesItsExactPriceAndTheTwentiethLevelOpensASlot) {
    // Stored levels are one below the levels that players see: 18 is the nineteenth, and one
    // upgrade makes it 19, the twentieth. The mage's upgrade moves the fifth and the eighth number
    // together. In unit_talent, -1 is a closed slot and 0 an open, empty one, so 0@0@-1 means that
    // the second slot has just opened.
    Saved().SetString("unit_upgrade", "0_0_0_0_18_0_0_18");
    Open("UpgradeUIManager", 9500);
    Play(R"(expect blocked tabGIANT
            expect text tabGIANT/mask/tvUnlockLevel == "13"
            tap tabMAGE
            journal
            tap btnUpgrade
            expect key key_gold == 0
            expect key unit_upgrade == "0_0_0_0_19_0_0_19"
            expect key unit_talent has "_0@0@-1_"
            expect text hpStat/value == "Health: 580 > 600"
            wait 0.1)");
    // The script read the journal once before the upgrade, so this second reading is about the
    // upgrade: its price of 9500 and the new talent slot.
    const std::string reports = Play("journal").dump();
    for (const char* part : {"MageUpgrade", "9500", "Mage_Talent20"}) EXPECT_THAT(reports, testing::HasSubstr(part));

    // 9999 does not cover the next level. The tap must leave both the purse and the row as they
    // were and bring up a second popup.
    PlayerData::Instance().SetGold(9999);
    Play("tap btnUpgrade");
    EXPECT_EQ(PlayerData::Instance().Gold(), 9999);
    EXPECT_EQ(Row(MAGE).LEVEL(), 19);
    EXPECT_EQ(play.Popups().size(), 2u) << "gold is offered";
}

TEST_F(ProgressionScreens, NextValuesOfMinionsAndStatueArchersIncludeEveryBonus) {
    // The fifth group equips talent 41 for the mage and the seventh talent 61 for GOAL.
    // TALENT_UNLOCK has to list both as owned, because a slot that names an unowned talent counts
    // as empty.
    Saved().SetString("unit_talent", "0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1_41@-1@-1_0@-1@-1_61@-1@-1");
    Saved().SetString("TALENT_UNLOCK", R"({"MAGE":[41],"GOAL":[61]})");
    Saved().SetString("TECHNOLOGY", R"([{"technology":0,"amount":50,"level":50,"max":50}])");
    Open("UpgradeUIManager");
    // No tab is tapped before the first expectation, so it reads the tab on which the screen
    // opens. The minion has no tab here and is reached with the right arrow of the mage's view.
    Play(R"x(expect text atkStat/value == "Archer damage: 25 > 28 (+10)"
             tap tabMAGE
             tap btnViewRightMage
             expect text atkStat/value == "Minion damage: 20 > 22 (+5)"
             expect hidden priceStat)x");
}

TEST_F(ProgressionScreens, TheTalentCardsOutliveTheSceneThatTheyWereMadeIn) {
    Saved().SetString("unit_upgrade", "0_28_0_0_0_0_0_0");
    Open("UpgradeUIManager", 0, 74);
    Play("tap tabSWORD");
    LoadScene("Blank");
    play.Wait(1);
    Play(R"(tap TalentItem1/btnBuy
            press TalentItem1/btnEquip
            tap slot0
            expect key unit_talent has "_11@-1@-1_")");
}

TEST_F(ProgressionScreens, ATalentIsBoughtEquippedAndRemoved) {
    Saved().SetString("unit_upgrade", "0_28_0_0_0_0_0_0");
    // The sword's first slot names talent 19, which nothing in this save unlocks, and the text
    // stops after two units. The screen must still come up, with that slot empty and a count of
    // 0/3.
    Saved().SetString("unit_talent", "0@-1@-1_19@-1@-1");
    Open("UpgradeUIManager", 0, 74);
    // 74 gems pay for one talent at 50 and leave 24, too few for the second, hence the
    // notification and the single id in TALENT_UNLOCK. While a talent waits for its slot, the
    // upgrade button is blocked. The tap at 5 5 lands away from the cards and ends that wait,
    // after which equipping is started anew and completed with slot0.
    Play(R"(tap tabSWORD
            expect text tvTalentCount == "Your talents: 0/3"
            expect shown slot0/iconEmpty
            expect shown TalentItem2/objLocked
            tap TalentItem1/btnBuy
            tap TalentItem0/btnBuy
            until popup PopupNotification
            expect key key_gem == 24
            expect key TALENT_UNLOCK == "{\"SWORD\":[11]}"
            press buttonComfirm
            press TalentItem1/btnEquip
            expect blocked btnUpgrade
            tap 5 5
            tap TalentItem1/btnEquip
            tap slot0
            expect text tvTalentCount == "Your talents: 1/3"
            expect text FloatingText0/amount == "+38 HP"
            expect key unit_talent has "_11@-1@-1_")");

    // The talents on a tab look different from each other, and a slot shows its talent's picture by the talent's id.
    const auto picture = [](const std::string& path) {
        return UpgradeUIManager::Instance().Get<Image>("body/talents/" + path).SpriteName();
    };
    // A set drops equal names, so a size of 3 proves that the three pictures differ pairwise.
    std::set<std::string> pictures;
    for (int i = 0; i < 3; ++i) pictures.insert(picture(fmt::format("scrollTalent/TalentItem{}/iconUnlock", i)));
    EXPECT_EQ(pictures.size(), 3u);
    EXPECT_EQ(picture("slots/slot0/iconTalent"), TalentIcons::Load().OfTalent(11));

    // Unequipping empties the slot but keeps the talent owned: its card offers to equip it again,
    // not to buy it.
    Play(R"(tap TalentItem1/btnUnequip
            expect key unit_talent lacks "11"
            expect shown TalentItem1/btnEquip)");
    EXPECT_EQ(ValueDisplay::Describe(TalentEffect::DAMAGERECEIVED, -15, Row(SWORD)),
              "<color=#17FF00>-0.15 Received Damage");
}

TEST_F(ProgressionScreens, ATechnologyIsSavedBeforeItsRouletteAndNoneIsSoldAtTheMaximum) {
    // Each at its highest but the income, one level below.
    Saved().SetString("TECHNOLOGY", R"([{"technology":0,"amount":50,"level":50,"max":50},
                                        {"technology":1,"amount":50,"level":50,"max":50},
                                        {"technology":2,"amount":20,"level":20,"max":20},
                                        {"technology":3,"amount":20,"level":20,"max":20},
                                        {"technology":4,"amount":50,"level":25,"max":25},
                                        {"technology":5,"amount":30,"level":15,"max":15},
                                        {"technology":6,"amount":50,"level":25,"max":25},
                                        {"technology":7,"amount":50,"level":25,"max":25},
                                        {"technology":8,"amount":9,"level":9,"max":10}])");
    // With 239 upgrades counted, the next one costs 240'000 gold, so 241'000 leaves the 1000
    // checked at the end. Since a single technology is below its maximum, the outcome of the
    // roulette is known in advance. The new level is expected in the save straight after the tap,
    // while the wheel still turns and the close button is blocked.
    Saved().SetInt("amount_upgrade_technology", 239);
    Open("PopupTechnology", 241'000);
    Play(R"(tap upgradeButton
            expect key TECHNOLOGY has "\"level\":10"
            expect key amount_upgrade_technology == 240
            expect hidden upgradeButton
            expect blocked btnClose)");
    // 17 steps of 0.15 s make 2.55 s. The tolerance is just under one step, so a step more or less
    // fails.
    EXPECT_NEAR(Play("until popup PopupCollectTechnology")["seconds"].get<double>(), 17 * 0.15, 0.14);
    Play(R"(expect text tv == "Income +10"
            press PopupCollectTechnology/btnClose
            press upgradeButton
            until popup PopupNotification
            expect key key_gold == 1000)");
}

// The giant is bigger than the others on his cards and on the stage alike, and the others go back to their size.
TEST_F(ProgressionScreens, TheGiantsSkinsAreDrawnAtSizesOfTheirOwn) {
    Saved().SetInt("highest_level", 40);
    OpenSkins();
    // Changes the tab first and then reads the zoom on a card and on the stage. The calls below go
    // from the giant to the sword, which shows that the giant's size does not stick.
    const auto zooms = [](UnitType tab) {
        PopupBuySkin& screen = PopupBuySkin::Instance();
        screen.Get<UnitSelectBar>("tabs").ChangeTo(tab);
        return std::pair{screen.Get<FigureShowcase>("body/unitRect/skinBRONZE/preview").zoom,
                         screen.Get<FigureShowcase>("card/animUnit").zoom};
    };
    const auto [giantCard, giantStage] = zooms(GIANT);
    const auto [swordCard, swordStage] = zooms(SWORD);
    EXPECT_FLOAT_EQ(giantCard, 0.3f);
    EXPECT_FLOAT_EQ(swordCard, 0.24f);
    // Compared as a ratio, about 1.17, so a factor common to both figures on the stage does not
    // matter.
    EXPECT_FLOAT_EQ(giantStage / swordStage, 0.48f / 0.41f);
}

TEST_F(ProgressionScreens, ASkinIsComparedBoughtAndPutOnByATap) {
    OpenSkins(3000);
    // Silver costs 2000 of the 3000 gold, and buying it also puts it on. From then on comparisons
    // start from silver, so gold reads 24 > 20. Tapping the unowned gold skin only previews it and
    // leaves unit_skin alone, while tapping NONE takes the silver off at once.
    Play(R"x(tap skinSILVER
             expect text atkStat/value == "Damage: 20 > 24"
             expect text priceStat/value == "Price: 125 > 100"
             tap buttonBuyUnitSkin
             expect key key_gold == 1000
             expect key unit_skin == "0_2_0_0_0_0_0"
             expect text priceStat/value == "Price: 100 (-25)"
             tap skinGOLD
             expect text atkStat/value == "Damage: 24 > 20"
             expect hidden buttonSkinVideoReward
             expect key unit_skin == "0_2_0_0_0_0_0"
             tap skinNONE
             expect key unit_skin == "0_0_0_0_0_0_0"
             tap skinGOLD
             tap buttonBuyUnitSkin)x");
    EXPECT_FALSE(SkinData::Instance().IsUnlock(SWORD, UnitSkin::GOLD)) << "gold does not pay a price in gems";
}

TEST_F(ProgressionScreens, ShardsFromElsewhereUnlockASkinWithoutPuttingItOn) {
    // The counts are kept per unit and skin. 45 is exactly enough for the miner's stone skin, and
    // 44 leaves the sword one short.
    Saved().SetInt("COUNT_VIDEO_SKIN_MINER_STONE", 45);
    Saved().SetInt("COUNT_VIDEO_SKIN_SWORD_STONE", 44);
    OpenSkins();
    Play("tap tabMINER");
    EXPECT_TRUE(SkinData::Instance().IsUnlock(MINER, UnitSkin::STONE));
    EXPECT_FALSE(SkinData::Instance().IsUnlock(SWORD, UnitSkin::STONE));
    EXPECT_EQ(Row(MINER).EquippedSkin(), UnitSkin::NONE);

    // Both ends of each price band are tried: up to 600 takes 45, up to 900 takes 65 and up to
    // 1200 takes 90. From 1201 on the count drops back to 45.
    for (const auto& [price, needed] : {std::pair{600, 45}, {601, 65}, {900, 65}, {901, 90}, {1200, 90}, {1201, 45}}) {
        EXPECT_EQ(SkinShardData::GetVideoRewardTotalCount(price), needed) << price;
    }
}

TEST_F(ProgressionScreens, AStatueSkinNeedsBothGoldAndShards) {
    // The skin costs 500 gold and 5 shards. With 4 shards the purchase must fail without touching
    // the gold, although there is enough of it.
    Saved().SetInt("key_shard", 4);
    OpenSkins(500);
    Play(R"(tap tabGOAL
            tap statueKingMidas
            tap buttonBuyStatueSkin
            press buttonComfirm
            expect key key_gold == 500)");
    PlayerData::Instance().SetShard(5);
    // The purchase empties both purses. Going back to the default statue changes what is equipped
    // and keeps 8 among the bought.
    Play(R"(press buttonBuyStatueSkin
            expect key key_gold == 0
            expect key key_shard == 0
            tap statueDefault
            expect key SKIN_STATUE_JSON == "{\"Equip\":[1],\"Bought\":[1,8]}")");
}

TEST_F(ProgressionScreens, TheInfoPopupShowsWhatTheBattleWillUse) {
    Start();
    Level level;
    level.enemySkin = "silver";
    level.enemyUnits = {{.type = SWORD, .level = 4}};
    const auto opponent = std::make_shared<Player>();
    opponent->unitConquerLevelDictionary = {{SWORD, 4}};
    opponent->unitConquerTalentDictionary = {{SWORD, {*TalentGSheet::Instance().GetTalentDataByID(11)}}};

    // Joins the name and two stats into one string, so that a single comparison covers all three.
    // The second of waiting lets the popup settle before its widgets are read.
    const auto shown = [&](const ListedUnit& unit) {
        PopupInfoUnit::Instance().Show(unit);
        play.Wait(1);
        std::string text;
        for (const char* name : {"tvUnitName", "hpStat/value", "priceStat/value"}) text += play.Widget(name).text + ";";
        return text;
    };
    // The same level 4 sword has 150 health at a price of 100 in silver, and 140 at 125 without a
    // skin. The last flag of OfOpponent brings the opponent's talent 11 into the figures, raising
    // 140 to 154.
    EXPECT_EQ(shown(ListedUnit::OfLevel(SWORD, level)), "Silver Swordman;Health: 150;Price: 100;");
    EXPECT_EQ(shown(ListedUnit::OfOpponent(SWORD, opponent, false)), "Swordman;Health: 140;Price: 125;");
    EXPECT_EQ(shown(ListedUnit::OfOpponent(SWORD, opponent, true)), "Swordman;Health: 154;Price: 125;");
}

TEST_F(ProgressionScreens, TheConfirmPopupStepsAsideAndComesBackWithFreshAvatars) {
    Open("PopupInfoUnit", 500);
    BasePopup& confirm = PopupInfoUnit::Instance();
    // The popup must be registered here before the upgrade screen is shown, since the test expects
    // it to make way for that screen.
    PopupManager::Instance().popupConfirm = confirm;
    confirm.AddRow<Avatar>("", "progression/Avatar").Show(ListedUnit::OfPlayer(SWORD));

    UpgradeUIManager::Instance().Show();
    Play("press tabSWORD\ntap btnUpgrade");
    // The popup turns transparent instead of closing, so its row of avatars is kept. When it
    // returns, the avatar must be up to date: the sword was upgraded meanwhile and reads Level 2.
    EXPECT_EQ(confirm.GetNode().alpha, 0);
    Play(R"(tap UpgradeUIManager/btnClose
            wait 1
            expect text tmpLevelUnit == "Level 2")");
    EXPECT_EQ(confirm.GetNode().alpha, 1);
}

using ProgressionCloud = OnlineTest;

TEST_F(ProgressionCloud, ClosingAScreenSendsTheCurrenciesThatItSpends) {
    Start();
    LogInAndLink("Ada");
    PopupManager::Instance().CloseAllPopup();
    // Opens a screen and closes it by its own button. A value is changed locally before each
    // visit, so finding it in the cloud afterwards shows that the visit sent it.
    const auto visit = [&](std::string_view screen) {
        play->Open(screen);
        Press(fmt::format("{}/btnClose", screen));
        play->Wait(1);
    };

    PlayerData::Instance().SetGem(77);
    visit("UpgradeUIManager");
    EXPECT_EQ(Cloud()["GEM"], "77");

    PlayerData::Instance().SetGold(88);
    visit("PopupTechnology");
    EXPECT_EQ(Cloud()["GOLD"], "88");

    // The miner's skin is the first number in UNIT_SKIN, and bronze is 1.
    UnitUpgrade::Instance().SetEquipSkin(MINER, UnitSkin::BRONZE);
    visit("PopupBuySkin");
    EXPECT_EQ(Cloud()["UNIT_SKIN"], "1_0_0_0_0_0_0");
}

}  // namespace
}  // namespace game
