/*
 * Plays through the two shops as a player would, by taps on cards, videos and popups, and checks
 * the wallet, the saved keys and what is shown. The Store fixture opens ShopManager at a given
 * scroll value, and the BoosterShop fixture opens PowerUpShop with a given number of gems. The
 * shops lead into each other: a player short of gems is sent to the starter pack or to the gem
 * entries, and closing the shop may bring up the free coins. Keys for taken packs and daily counts
 * decide which way a tap leads, so tests set them first.
 */
#include "battle_ui/powerups/PowerupData.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/GlobalSetting.h"
#include "foundation/player/PlayerData.h"
#include "shop/boosters/PowerUpShop.h"
#include "shop/boosters/SkillControler.h"
#include "shop/store/ShopManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;

class Store : public GameTest {
protected:
    // Each call starts the game again, so a test that loops over cases sets its saved keys first
    // and then sees them in a newly opened shop.
    void OpenShop(float scrollValue = 0) {
        Start();
        ShopManager::Instance().Show(scrollValue);
        play.Wait(1);
    }

    // And the free coins' offer that may follow it.
    void CloseShop() {
        Play("tap ShopManager/btnClose \n wait 1");
        if (const auto popups = play.Popups(); !popups.empty()) Play("tap PopupFreeCoins/btnClose \n wait 1");
    }

    // Watches a video to its end, with a wait for the reward. A video closed through btnCloseAd
    // instead pays nothing.
    void WatchFreeGold() { Play("tap imgFreeGold \n press AdCard/btnContinue \n wait 4"); }
};

TEST_F(Store, EachTakenPackShortensTheScroll) {
    struct Case {
        bool strength, removeAds;
        float position;
    };
    // Each taken pack leaves three quarters of the scroll value: 1, then 0.75, then 0.75 * 0.75 =
    // 0.5625.
    for (const Case& taken : {Case{false, false, 1}, Case{true, false, 0.75f}, Case{true, true, 0.5625f}}) {
        Saved().SetInt("BOUGHT_PACK_1", taken.strength);
        Saved().SetInt("BOUGHT_PACK_ADS", taken.removeAds);
        OpenShop(1);
        // The list stops there, or where the nearest card starts.
        constexpr float kOneCard = 0.08f;
        EXPECT_NEAR(ShopManager::Existing()->Get<ScrollView>("scrollRect").Position(), taken.position, kOneCard);
        CloseShop();
    }
}

// With the offer packs taken, the gem entries open on the last offer and the first gems, however the shop is reached
// for gems: from the wallet, or from a power-up that the player cannot pay for.
TEST_F(Store, TheGemEntriesOpenOnTheLastOfferAndTheFirstGems) {
    // The starter pack is among them for a reason: while it can be taken, a player short of gems
    // is offered that pack and not the gem entries.
    for (const char* pack : {"BOUGHT_PACK_1", "BOUGHT_PACK_2", "BOUGHT_PACK_ADS"}) Saved().SetInt(pack, 1);
    // Too few for the power-up bought below, so pressing its button leads to the shop instead of a
    // purchase.
    Saved().SetInt("key_gem", 5);
    // Checks the horizontal edges only, as the list scrolls sideways, and closes the shop so that
    // the next way in starts without it.
    const auto expectInView = [this](const std::string& way) {
        const Rect view = play.Widget("ShopManager/scrollRect").rect;
        for (const char* card : {"OfferPackCard5", "GemPackCard0", "GemPackCard1", "GemPackCard2"}) {
            const Rect rect = play.Widget(card).rect;
            EXPECT_TRUE(rect.min.x >= view.min.x && rect.max.x <= view.max.x) << card << " from " << way;
        }
        CloseShop();
    };
    OpenShop(0.35f);
    expectInView("the wallet");
    Play("open PowerUpShop \n wait 1 \n press PackPowerUp0/btnBuy \n until popup ShopManager \n wait 1");
    expectInView("a power-up");
}

// A pack that cannot be taken again has no card, and the strength pack's ended offer leaves the shop of the camp.
TEST_F(Store, TheCardsOfSpentPacksDoNotShow) {
    Saved().SetInt("BOUGHT_PACK_2", 1);
    Saved().SetInt("BOUGHT_PACK_ADS", 1);
    // A day before the game's clock, so the strength pack's offer is over though the pack was
    // never taken.
    Saved().SetString("BOUGHT_PACK_1_TIME", "2026-01-04T10:00:00");
    Start();
    for (const GAMESCREEN screen : {GAMESCREEN::LEVEL, GAMESCREEN::HOME}) {
        GlobalSetting::Instance().SetSCREEN(screen);
        ShopManager::Instance().Show(0);
        Play(R"(wait 1
                expect hidden OfferPackCard1
                expect hidden OfferPackCard2
                expect shown OfferPackCard3)");
        // The ended offer matters on the home screen alone. Elsewhere the card stays and can be
        // taken, but without a countdown.
        EXPECT_EQ(play.IsShown("OfferPackCard0"), screen != GAMESCREEN::HOME);
        EXPECT_FALSE(play.IsShown("OfferPackCard0/timeLeft"));
        Play("tap ShopManager/btnClose \n wait 1 \n tap PopupFreeCoins/btnClose \n wait 1");
    }
}

// The Super and Ultra packs hold four rewards each; their tiles shrink to stay inside the card.
TEST_F(Store, EveryRewardTileOfAPackStaysInsideItsCard) {
    OpenShop();
    // Counted over all cards, because the loops below would also pass if no tile were shown at
    // all.
    int tiles = 0;
    for (int c = 0; c < 6; ++c) {
        const std::string card = fmt::format("OfferPackCard{}", c);
        if (!play.IsShown(card)) continue;
        const Rect cardRect = play.Widget(card).rect;
        // Tiles are numbered from 0 without gaps, so the first one that is not shown ends the
        // card.
        for (int t = 0; play.IsShown(fmt::format("{}/rewards/RewardTile{}", card, t)); ++t, ++tiles) {
            const Rect tile = play.Widget(fmt::format("{}/rewards/RewardTile{}", card, t)).rect;
            // The common part equals the tile only when no edge of the tile sticks out of the
            // card.
            EXPECT_EQ(tile.Intersection(cardRect), tile) << card << " tile " << t << " leaves its card";
        }
    }
    EXPECT_GE(tiles, 10) << "the packs with four rewards were not shown";
}

TEST_F(Store, ThreeFreeGoldVideosADayAndTheFreeCoinsOfferEndsWithThem) {
    OpenShop(1);
    Play("expect text tvGoldVideo == \"3/3\"");
    WatchFreeGold();
    WatchFreeGold();
    // A video pays 1000 gold. The third one, watched from the free coins popup, brings the total
    // to 3000 and draws on the same daily count.
    EXPECT_EQ(PlayerData::Instance().Gold(), 2000);
    Play(R"(tap ShopManager/btnClose
            until popup PopupFreeCoins
            tap rewardedButton
            press AdCard/btnContinue
            wait 4
            expect key FREE_GOLD_VIDEO_COUNT == 3)");
    EXPECT_EQ(PlayerData::Instance().Gold(), 3000);
    EXPECT_TRUE(play.Popups().empty());

    ShopManager::Instance().Show(1);
    // The saved count goes up with each video while the label shows what is left, so a count of 3
    // reads 0/3.
    Play(R"(wait 1
            expect text tvGoldVideo == "0/3"
            tap imgFreeGold
            expect text MessegerUI/message == "That's all for today. Come back tomorrow!"
            tap ShopManager/btnClose
            wait 2)");
    EXPECT_TRUE(play.Popups().empty()) << "no free coins are offered once the day's are gone";

    // The date alone brings the three videos back. The game is not restarted in between.
    Play("clock 2026-01-06T09:00:00");
    ShopManager::Instance().Show(1);
    Play("wait 1 \n expect text tvGoldVideo == \"3/3\"");
}

TEST_F(Store, AFreeGoldVideoClosedEarlyPaysNothing) {
    OpenShop(1);
    // The reward and the count must both wait for the end of the video, so closing it early leaves
    // all three for the day.
    Play(R"(tap imgFreeGold
            wait 1.5
            press btnCloseAd
            until popup PopupNotification
            expect key FREE_GOLD_VIDEO_COUNT == 0
            expect text tvGoldVideo == "3/3")");
    EXPECT_EQ(PlayerData::Instance().Gold(), 0);
}

TEST_F(Store, TheFreeCoinsOfferClosesByItselfAndResumesAfterAVideoCutShort) {
    Start();
    Play(R"(open PopupFreeCoins
            expect text display == "Closes in 10")");
    // The label starts at 10 and the popup stays about 11 seconds, so a label of n means at most n
    // + 1 seconds more.
    EXPECT_NEAR(Play("until gone PopupFreeCoins/display")["seconds"].get<double>(), 11, 0.6);

    // After 6.5 seconds the label reads 4. It must still read 4 after the video, so the countdown
    // stands still meanwhile, and the last 5.2 seconds are then enough for the popup to close. The
    // count key stays absent, as no video was finished.
    Play(R"(open PopupFreeCoins
            wait 6.5
            expect text display == "Closes in 4"
            tap rewardedButton
            wait 1.5
            press btnCloseAd
            press buttonComfirm
            wait 0.5
            expect text display == "Closes in 4"
            wait 5.2
            expect key FREE_GOLD_VIDEO_COUNT == null)");
    EXPECT_TRUE(play.Popups().empty());
    EXPECT_EQ(PlayerData::Instance().Gold(), 0);
}

// Gold for gems, for exactly the price; short of gems, the starter pack is offered while it can be taken.
TEST_F(Store, AGoldEntryTradesItsPriceInGems) {
    // Exactly the price of the first gold entry, so the purchase must succeed and leave no gems.
    Saved().SetInt("key_gem", 20);
    OpenShop(1);
    Play("tap GoldPackCard0/btnBuy \n wait 3");
    EXPECT_EQ(PlayerData::Instance().Gem(), 0);
    EXPECT_EQ(PlayerData::Instance().Gold(), 2000);

    Play(
        "tap GoldPackCard0/btnBuy \n until popup PopupLimitedStarterPack \n wait 1.5 \n tap "
        "PopupLimitedStarterPack/btnClose");
    // Once the starter pack is taken, the same tap has no offer to open and ends in a message.
    Saved().SetInt("BOUGHT_PACK_2", 1);
    Play(R"(wait 1
            tap GoldPackCard0/btnBuy
            expect text MessegerUI/message has "enough gems")");
    EXPECT_EQ(PlayerData::Instance().Gold(), 2000);
}

class BoosterShop : public GameTest {
protected:
    // Gems are set after Start, so they replace whatever the game loaded. The callback handed to
    // Show counts how often the shop asks for the badges to be drawn again.
    void Open(int gems) {
        Start();
        PlayerData::Instance().SetGem(gems);
        PowerUpShop::Instance().Show([this] { ++badgeRedraws; });
        play.Wait(1);
    }

    static int Owned(int id) { return PowerupData::Instance().GetData(id)->Amount(); }

    int badgeRedraws = 0;
};

TEST_F(BoosterShop, ABoosterCostsItsPriceAndIsReportedByName) {
    struct Case {
        int id;
        const char* source;
    };
    // Ids 0 and 19 are the two ends of the table.
    for (const Case& bought : {Case{0, "MinerGoldRush"}, Case{19, "DivinePunishment"}}) {
        Open(0);
        const int price = PowerupData::Instance().GetData(bought.id)->price;
        // The price comes from the table and the wallet holds exactly that much, so the test keeps
        // working when prices change and also shows that an exact amount is enough.
        PlayerData::Instance().SetGem(price);
        Play("journal \n tap PackPowerUp" + std::to_string(bought.id) + "/btnBuy");
        EXPECT_EQ(Owned(bought.id), 1);
        EXPECT_EQ(PlayerData::Instance().Gem(), 0);
        EXPECT_THAT(Play("journal").dump(), HasSubstr(bought.source));
        Play("expect shown Skill" + std::to_string(bought.id) + " \n tap PowerUpShop/btnClose \n wait 1");
    }
}

TEST_F(BoosterShop, ShortOfGemsTheStarterPackOrTheGemsAreOffered) {
    Open(0);
    Play("tap PackPowerUp0/btnBuy \n until popup PopupLimitedStarterPack");
    // Marked as taken while its popup is open, so the next tap on the same booster must lead to
    // ShopManager instead.
    Saved().SetInt("BOUGHT_PACK_2", 1);
    Play(
        "wait 1.5 \n tap PopupLimitedStarterPack/btnClose \n wait 1 \n tap PackPowerUp0/btnBuy \n until popup "
        "ShopManager");
    EXPECT_EQ(Owned(0), 0);
}

TEST_F(BoosterShop, TwoFreeBoostersADay) {
    Open(0);
    // Opening the shop already saves the day that the count belongs to, before any video is
    // watched.
    EXPECT_TRUE(Saved().HasKey("LAST_DAY_FREE_BOOSTER"));
    // Three videos are started but the second is closed early, so the label goes from 2/2 to 1/2
    // and stays there until the third is finished. Then the other button takes over and answers
    // with a message.
    Play(R"(expect text freeBoosterDisplay == "2/2"
            press canClaimFreeBooster
            press AdCard/btnContinue
            wait 4
            press canClaimFreeBooster
            wait 1.5
            press btnCloseAd
            press buttonComfirm
            expect text freeBoosterDisplay == "1/2"
            press canClaimFreeBooster
            press AdCard/btnContinue
            wait 4
            expect hidden canClaimFreeBooster
            press cantClaimFreeBooster
            expect text MessegerUI/message == "That's all for today. Come back tomorrow!")");
    int owned = 0;
    for (const Powerup& row : PowerupData::Instance().Powerups) owned += row.Amount();
    EXPECT_EQ(owned, 2);
    EXPECT_EQ(Saved().GetInt("FREE_BOOSTER_VIDEO_COUNT"), 2);
    EXPECT_GE(badgeRedraws, 3);
}

// Best grade first, in table order within a grade; a tap leads to the offer.
TEST_F(BoosterShop, TheOwnedStripPutsTheBestGradeFirst) {
    // The position in the list is the booster's id: one of id 0, two of id 6, one of id 12 and
    // three of id 19.
    Saved().SetString("power_up", "[1,0,0,0,0,0,2,0,0,0,0,0,1,0,0,0,0,0,0,3]");
    Open(0);
    std::vector<int> shown;
    for (const auto& entry : PowerUpShop::Existing()->Child("list").Children()) {
        // Inactive entries are skipped, so the list holds just what the player sees.
        if (entry->IsActive()) shown.push_back(entry->Get<Skill>().idPowerUp);
    }
    // Amounts play no part in the order: id 12, owned once, stands before id 19, owned three
    // times.
    EXPECT_THAT(shown, testing::ElementsAre(12, 19, 6, 0));
    Play(R"(expect hidden emptyPower
            expect text Skill19/tmpAmount == "3"
            expect hidden PackPowerUp12/bgSelect
            tap Skill12
            expect shown PackPowerUp12/bgSelect)");
}

}  // namespace
}  // namespace game
