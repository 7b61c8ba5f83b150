/*
 * Follows stars from the map's chest bar to the rewards of PopupOpenChestLandscape. A waiting star
 * is saved as HAS_STAR and joins STAR_LEVEL_COUNT on the map; ten stars pay for a chest, and a
 * claim takes them off and keeps the rest. The tests fill the saved keys, open the map, and check
 * the count, the rolled rewards, the timing of the opening and the number sent to the cloud.
 */
#include <set>

#include "battle_ui/powerups/PowerupData.h"
#include "engine/anim/Skeleton.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/PopupManager.h"
#include "home/chest/PopupOpenChestLandscape.h"
#include "support/GameTest.h"
#include "support/OnlineTest.h"

namespace game {
namespace {

class StarChestTest : public GameTest {
protected:
    // The keys are written before Start, so the game comes up with them already saved. HAS_STAR
    // holds the text TRUE or FALSE, not a number.
    void OpenMap(int stars, bool starWaiting) {
        Saved().SetInt(PlayerData::KEY_HIGHEST_LEVEL, 3);
        Saved().SetInt("STAR_LEVEL_COUNT", stars);
        Saved().SetString("HAS_STAR", starWaiting ? "TRUE" : "FALSE");
        Start();
        play.Open("ChapterSelect");
    }
};

// The count is not capped at the price of a chest: 12 and the waiting star make 13 of 10.
TEST_F(StarChestTest, AStarOverAFullChestIsCountedOnTheBar) {
    OpenMap(12, true);
    Play(R"(wait 4
            expect text tvProcess == "13/10"
            expect key STAR_LEVEL_COUNT == 13)");
    EXPECT_TRUE(play.CanTap("btnChest"));
}

TEST_F(StarChestTest, AStarIsKeptWhenTheScreenIsLeftWhileItFlies) {
    OpenMap(3, true);
    // Half a second leaves the star in mid-flight. Opening the map again must neither lose it nor
    // count it twice: 3 becomes 4, and HAS_STAR is cleared.
    play.Wait(0.5);
    play.Open("ChapterSelect");
    Play(R"(wait 4
            expect text tvProcess == "4/10"
            expect key STAR_LEVEL_COUNT == 4
            expect key HAS_STAR == "FALSE")");
}

TEST_F(StarChestTest, TheFirstChestHoldsTheBestOfEverythingAndLaterOnesVary) {
    OpenMap(10, false);
    const auto roll = [this] {
        PopupOpenChestLandscape::Instance().Show({});
        // The rewards are copied before the popup is hidden, so a later roll cannot change a list
        // already taken.
        RewardList rewards = PopupOpenChestLandscape::Instance().Rewards();
        PopupOpenChestLandscape::Instance().Hide();
        play.Wait(0.5);
        return rewards;
    };
    const auto rank = [](const GameReward& reward) { return PowerupData::Instance().GetData(reward.ID1)->rank; };

    const RewardList first = roll();
    ASSERT_EQ(first.size(), 3u);
    for (const GameReward& reward : first) {
        // Pairs of rank and amount. Gold and gems have no rank, so both sides use 0 for it, and
        // rank() is called for boosters only: 2000 gold compares as (0, 2000), a booster as (1,
        // 1).
        const std::pair best = reward.TYPE == REWARDTYPE::GOLD  ? std::pair(0, 2000)
                               : reward.TYPE == REWARDTYPE::GEM ? std::pair(0, 50)
                                                                : std::pair(1, 1);
        EXPECT_EQ(std::pair(reward.TYPE == REWARDTYPE::BOOSTER ? rank(reward) : 0, reward.VALUE), best);
    }

    std::set<int> gold;
    std::set<std::pair<int, int>> boosters;  // rank and amount
    std::set<REWARDTYPE> shownFirst;
    // The rolls are random, so many are taken. Comparing whole sets then proves two things: each
    // listed value came at least once, and no other value came.
    for (int i = 0; i < 60; ++i) {
        const RewardList later = roll();
        shownFirst.insert(later.front().TYPE);
        for (const GameReward& reward : later) {
            if (reward.TYPE == REWARDTYPE::GOLD) gold.insert(reward.VALUE);
            if (reward.TYPE == REWARDTYPE::BOOSTER) boosters.insert({rank(reward), reward.VALUE});
        }
    }
    EXPECT_EQ(gold, (std::set<int>{500, 1000, 2000}));
    // A booster of rank 0 comes singly or in twos, one of rank 1 only singly.
    EXPECT_EQ(boosters, (std::set<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 1}}));
    EXPECT_EQ(shownFirst.size(), 3u) << "the order of the three is shuffled";
}

// The chest swells while the first wait runs, so nothing after it comes late: it opens two seconds after the popup is
// up, the labels rise 0.7 s later, the watch button comes as they land and the lose button half a second after.
TEST_F(StarChestTest, TheOpeningKeepsItsTimesWhileTheChestSwells) {
    OpenMap(10, false);
    play.Wait(1);
    PopupOpenChestLandscape& popup = PopupOpenChestLandscape::Instance();
    popup.Show({});
    // Makes a condition for Until. The name is captured as a view, which is fine for the string
    // literals passed here.
    const auto shown = [this](std::string_view name) { return [this, name] { return play.IsShown(name); }; };
    const double opened =
        play.Until([&popup] { return popup.Get<Skeleton>("chestAnim").CurrentClip() == "open"; }, "the chest opens");
    EXPECT_GT(opened, 2) << "the wait starts once the popup's show is over";
    EXPECT_LT(opened, 2.4) << "the chest's swell is not waited for";

    // One and a half sixtieths of a second, 0.025 s, is the slack allowed for a change that is
    // seen only on a frame.
    constexpr double kFrame = 1.5 / 60;
    // Until returns the time it waited, so each figure counts from the event before: the labels
    // come 0.7 s after the opening, the watch button at 2.2 s and the lose button at 2.7 s.
    EXPECT_NEAR(play.Until(shown("tvRws0"), "the labels"), 0.7, kFrame);
    EXPECT_NEAR(play.Until(shown("buttonWatch"), "the watch button"), 1.5, kFrame);
    EXPECT_NEAR(play.Until(shown("buttonLose"), "the lose button"), 0.5, kFrame);
}

// A claim as soon as the watch button shows ends the opening: the lose button never comes in after it.
TEST_F(StarChestTest, NothingOfTheOpeningComesAfterAQuickClaim) {
    OpenMap(12, false);
    Play("wait 4 \n press btnChest \n press buttonWatch 10 \n press btnContinue");
    // Steps on in small moves until the popup is gone, since a button that showed only briefly
    // would slip past a single long wait.
    while (play.HasPopup("PopupOpenChestLandscape")) {
        ASSERT_FALSE(play.IsShown("buttonLose")) << "after " << play.Elapsed() << " s";
        play.Step();
    }
    EXPECT_EQ(Saved().GetInt("STAR_LEVEL_COUNT"), 2);
}

using StarChestCloud = OnlineTest;

TEST_F(StarChestCloud, AClaimSendsTheStarsThatAreLeft) {
    Start();
    LogInAndLink("Ada");
    PopupManager::Instance().CloseAllPopup();
    Saved().SetInt(PlayerData::KEY_HIGHEST_LEVEL, 3);
    // The stars are set after the account is linked, so the 3 found in the cloud at the end comes
    // from the claim: 13 less 10. The cloud calls the value STAR_COUNT and keeps it as text.
    Saved().SetInt("STAR_LEVEL_COUNT", 13);
    play->Open("ChapterSelect");
    play->Wait(1);
    Press("btnChest");
    play->Wait(5);  // the chest opens and the rewards rise
    Press("buttonWatch");
    Press("btnContinue");
    play->Wait(4);
    EXPECT_EQ(Saved().GetInt("STAR_LEVEL_COUNT"), 3);
    EXPECT_EQ(Cloud()["STAR_COUNT"], "3");
}

}  // namespace
}  // namespace game
