/*
 * Drives the older skin popups through a purchase, a refusal and a skin that was unlocked
 * elsewhere. A tap on the popup's button goes through to the wallet, the skin store and the worn
 * skin, and the tests compare all three with what the popup then shows. Buying and wearing are two
 * separate taps on the same button.
 */
#include "foundation/player/PlayerData.h"
#include "progression/skins/SkinData.h"
#include "progression/skins/older/PopupSetSkin.h"
#include "progression/skins/older/PopupSkinDetail.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "support/GameTest.h"

namespace game {
namespace {

using enum UnitType;

class OlderSkinPopupsTest : public GameTest {
protected:
    // The wallet is written to the saved keys before Start, so that the game loads it as the
    // player's own. The wait gives the popup time to open.
    void Show(UnitType type, UnitSkin skin, int gold, int gems) {
        Saved().SetInt("key_gold", gold);
        Saved().SetInt("key_gem", gems);
        Start();
        PopupSkinDetail::Instance().Show(type, skin, "test");
        Play("wait 1");
    }
};

TEST_F(OlderSkinPopupsTest, ABoughtSkinIsOwnedInTheSkinStoreAndThenWorn) {
    // With no gold at all, only the gems can pay for this skin.
    Show(ARCHER, UnitSkin::ICE, 0, 1250);
    const int price = SkinData::Instance().GetPrice(UnitSkin::ICE);
    Play(fmt::format(R"(expect text button == "{} "
                        journal
                        tap button
                        wait 0.5
                        expect text button == "Wear")",
                     price));
    const std::string reports = Play("journal").dump();
    for (const char* part : {"Archer_Ice", "currency_spend", "resource_earn"})
        EXPECT_THAT(reports, testing::HasSubstr(part));
    EXPECT_EQ(PlayerData::Instance().Gem(), 1250 - price);
    EXPECT_TRUE(SkinData::Instance().IsUnlock(ARCHER, UnitSkin::ICE));
    // Ownership belongs to a pair of unit and skin, so the archer's purchase gives the sword
    // nothing.
    EXPECT_FALSE(SkinData::Instance().IsUnlock(SWORD, UnitSkin::ICE));
    EXPECT_NE(UnitUpgrade::Instance().GetEquipSkinOf(ARCHER), UnitSkin::ICE) << "buying does not dress";

    // The second tap wears the skin and closes the popup.
    Play("tap button\nwait 1");
    EXPECT_EQ(UnitUpgrade::Instance().GetEquipSkinOf(ARCHER), UnitSkin::ICE);
    EXPECT_TRUE(play.Popups().empty());
    EXPECT_THAT(Play("journal").dump(), testing::HasSubstr("resource_spend"));

    // Opened again for a skin already worn, the popup has nothing left to offer: a mark takes the
    // button's place.
    PopupSkinDetail::Instance().Show(ARCHER, UnitSkin::ICE, "test");
    Play("wait 1\nexpect hidden button\nexpect shown worn");
}

TEST_F(OlderSkinPopupsTest, AShortWalletBuysNothing) {
    // The gems are plentiful on purpose, to show that they do not stand in for missing gold.
    Show(SWORD, UnitSkin::BRONZE, 10, 5000);
    Play("tap button\nwait 1");
    EXPECT_EQ(PlayerData::Instance().Gold(), 10);
    EXPECT_EQ(PlayerData::Instance().Gem(), 5000) << "a gold skin is not bought with gems";
    EXPECT_FALSE(SkinData::Instance().IsUnlock(SWORD, UnitSkin::BRONZE));
}

TEST_F(OlderSkinPopupsTest, ASkinOwnedElsewhereReadsAsOwned) {
    Start();
    SkinData::Instance().Unlock(GIANT, UnitSkin::BONE, true);
    PopupSkinDetail::Instance().Show(GIANT, UnitSkin::BONE, "test");
    Play(R"(wait 1
            expect text button == "Wear"
            expect text title == "Bone Giant")");
    // Nothing has closed the detail popup, so the title is looked up under PopupSetSkin by name.
    PopupSetSkin::Instance().Show(UnitSkin::LEAF);
    Play(R"(wait 1
            expect text PopupSetSkin/title == "Leaf set"
            expect shown unitGIANT/figure)");
}

}  // namespace
}  // namespace game
