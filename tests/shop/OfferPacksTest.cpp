/*
 * Takes offer packs and checks what they change: the wallet, powerups, talents, skins, saved keys
 * and the popup that names the pack. The first three tests take a pack through the fixture's Take,
 * while the last two press the shop's own buttons. Saved values that set the scene are written
 * before Start, and balances are read after a wait, since nothing is credited until the overlay
 * has run. Taking the same pack twice tells the packs that pay once from the one that pays again.
 */
#include "battle_ui/powerups/PowerupData.h"
#include "foundation/GlobalSetting.h"
#include "foundation/player/PlayerData.h"
#include "progression/skins/SkinData.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "shop/packs/OfferPackShop.h"
#include "shop/packs/PackGrants.h"
#include "shop/store/ShopManager.h"
#include "support/ProgressionTest.h"

namespace game {
namespace {

using enum UnitType;
using testing::HasSubstr;

// Adds up the amounts of all rows, so a test can count random boosters without knowing which ones
// were drawn.
int OwnedPowerups() {
    int owned = 0;
    for (const Powerup& row : PowerupData::Instance().Powerups) owned += row.Amount();
    return owned;
}

class OfferPacks : public ProgressionTest {
protected:
    // Grants the pack directly, with no shop card or button in between, so a test can take a pack
    // again even where the shop would have hidden its card.
    void Take(std::string_view pack) {
        TakePack(FindPack(pack));
        play.Wait(3);  // the overlay credits what it shows
    }

    std::string Journal() { return Play("journal").dump(); }
};

TEST_F(OfferPacks, TheStarterPackPaysOnceRemovesAdsAndNamesItself) {
    Start();
    Journal();
    Take("starter");
    EXPECT_EQ(PlayerData::Instance().Gem(), 300);
    EXPECT_EQ(PlayerData::Instance().Gold(), 20000);
    EXPECT_EQ(OwnedPowerups(), 3);
    Play(R"(expect key BOUGHT_PACK_2 == 1
            expect key show_ads == 0
            expect text tvContent == "You received the Starter Pack")");
    EXPECT_THAT(Journal(), HasSubstr("shop_starter_pack"));

    // The first popup has to be closed here, or the empty list checked below would say nothing
    // about the second take.
    Play("tap btnOk \n wait 1");
    Take("starter");
    EXPECT_EQ(PlayerData::Instance().Gem(), 300) << "taken once, it grants nothing more";
    EXPECT_TRUE(play.Popups().empty());
}

TEST_F(OfferPacks, TheStrengthPackOpensEveryThirdSlotOnceAndDoublesBattleGold) {
    // Seven groups, one for each unit type, with three slots in each. The third slot starts at -1
    // and must read kSlotEmpty once the pack is taken.
    Saved().SetString("unit_talent", "0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1");
    Start();
    Take("strength");
    for (UnitType type : {MINER, SWORD, ARCHER, SPEAR, MAGE, GIANT, BASE_ARCHER}) {
        EXPECT_EQ(UnitUpgrade::Instance().GetTalent(type)[2], kSlotEmpty) << EnumName(type);
    }
    Play("expect key GOLD_EARN_RATE == 2 \n expect key BOUGHT_PACK_1 == 1 \n expect key show_ads == 0");

    // A talent put into the new slot stays there if the pack is somehow taken again.
    UnitUpgrade::Instance().SetTalent(SWORD, 2, 13);
    Take("strength");
    EXPECT_EQ(UnitUpgrade::Instance().GetTalent(SWORD)[2], 13);
}

TEST_F(OfferPacks, ASkinPackDressesTheTypesThatCanBeTrainedAndSparesTheOwnedOnes) {
    // One level short of the giants, so that one type cannot be trained yet.
    Saved().SetInt("highest_level", 11);
    // Unit 4 already has skin 4. The list expected below keeps it in front, once, and gains 2, 3,
    // 5, 6 and 7 behind it.
    Saved().SetString("SKIN_UNIT_JSON", R"([{"type":4,"unitUnlockedList":[4]},{"type":1,"unitUnlockedList":[4]}])");
    // The third field is the archer's: 1 is the bronze skin, which the pack must not replace.
    Saved().SetString("unit_skin", "0_0_1_0_0_0_0");
    Start();
    Take("stone_skins");
    // Unlocking reaches all of kTrainableTypes. Equipping, checked next, is narrower and passes
    // over the archer and the giant.
    for (UnitType type : kTrainableTypes) EXPECT_TRUE(SkinData::Instance().IsUnlock(type, UnitSkin::STONE));
    for (UnitType type : {MINER, SWORD, SPEAR, MAGE})
        EXPECT_EQ(UnitUpgrade::Instance().GetEquipSkinOf(type), UnitSkin::STONE);
    EXPECT_EQ(UnitUpgrade::Instance().GetEquipSkinOf(ARCHER), UnitSkin::BRONZE) << "it owned the skin before";
    EXPECT_EQ(UnitUpgrade::Instance().GetEquipSkinOf(GIANT), UnitSkin::NONE) << "giants come at level 12";
    Play(R"(expect key STONE_PACK == 1
            expect key SKIN_UNIT_JSON has "[4,2,3,5,6,7]"
            expect text tvContent == "You received the Stone Pack!"
            tap btnOk
            wait 1)");

    Take("stone_skins");
    EXPECT_TRUE(play.Popups().empty()) << "taken before, it grants its reward list, which is empty";
}

// The overlay draws a random entry from its own copy, so a pack that is taken twice pays twice and keeps its list.
TEST_F(OfferPacks, AShopPackPaysEachTimeAndKeepsItsRandomEntries) {
    Start();
    Play("open ShopManager \n wait 1 \n tap OfferPackCard3/btnTake \n wait 3 \n tap OfferPackCard3/btnTake \n wait 3");
    // The totals of two takes: one take pays 2 powerups, 5000 gold and 40 gems.
    EXPECT_EQ(OwnedPowerups(), 4);
    EXPECT_EQ(PlayerData::Instance().Gold(), 10000);
    EXPECT_EQ(PlayerData::Instance().Gem(), 80);
    const OfferPackShop* power = nullptr;
    for (OfferPackShop* shown : ShopManager::Existing()->GetNode().FindAll<OfferPackShop>()) {
        if (shown->pack.packID == "power") power = shown;
    }
    ASSERT_NE(power, nullptr);
    // The last entry must still be the random kind. A booster drawn into the card's own list would
    // turn the next take into a fixed reward.
    EXPECT_EQ(power->pack.listReward.back().TYPE, REWARDTYPE::BOOSTERRANDOM);
}

TEST_F(OfferPacks, ThePacksTakenInTheShopOnTheHomeScreenLeaveIt) {
    Start();
    GlobalSetting::Instance().SetSCREEN(GAMESCREEN::HOME);
    // Taking away the ads asks for a confirmation before the pack popup, while card 0 goes
    // straight to it. Card 1 is not taken and must stay, which shows that cards leave one by one.
    Play(R"(open ShopManager
            wait 1
            tap OfferPackCard2/btnTake
            until popup PopupConfirmRemoveAds
            tap btnUnderstood
            until popup PopupPackTaken
            expect key BOUGHT_PACK_ADS == 1
            expect text tvContent == "You received the No Ads"
            tap btnOk
            wait 1
            expect hidden OfferPackCard2
            tap OfferPackCard0/btnTake
            until popup PopupPackTaken
            tap btnOk
            wait 1
            expect hidden OfferPackCard0
            expect shown OfferPackCard1)");
}

}  // namespace
}  // namespace game
