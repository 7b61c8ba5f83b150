/*
 * Plays the lucky wheel and the news popup and checks what reaches the saved gold, gems and
 * boosters. The mapping from a roll to a slot is tested as a plain function, without a game. The
 * other tests run scripts against a started game, and those about the free spin set the clock,
 * because the time of the next one is saved as a date.
 */
#include "battle_ui/powerups/PowerupData.h"
#include "foundation/AppConfig.h"
#include "foundation/player/PlayerData.h"
#include "shop/tasks/AchievementManager.h"
#include "shop/wheel/PopupLuckySpin.h"
#include "support/GameTest.h"

namespace game {
namespace {

// Sits out a video to its end and leaves time for what follows it.
constexpr char kVideo[] = "press btnContinue\nwait 1.5";

class WheelAndNewsTest : public GameTest {
protected:
    int Gold() { return Saved().GetInt("key_gold"); }
    int Gems() { return Saved().GetInt("key_gem"); }
    static int Boosters() {
        int owned = 0;
        for (const Powerup& row : PowerupData::Instance().Powerups) owned += row.Amount();
        return owned;
    }
    // Adds up the three kinds, so that a reward shows as one difference whatever its kind: 100
    // gems count 100, a booster counts 1.
    int Wealth() { return Gold() + Gems() + Boosters(); }
};

TEST(LuckyWheel, RollsLandOnTheirSlotsAndTheFirstSpinOnlyOnTheBestThree) {
    // Each case is a roll, whether it is the first spin, and the slot expected. Neighbours such as
    // 1 and 2, 6 and 7 or 51 and 52 lie on either side of an edge between slots. A roll of 7 lands
    // on slot 3 as a rule but on slot 2 at the first spin, where even 99 goes no further.
    const std::tuple<int, bool, int> cases[] = {
        {0, false, 0},  {1, false, 0},  {2, false, 1},  {6, false, 2}, {7, false, 3}, {19, false, 4}, {31, false, 5},
        {51, false, 6}, {52, false, 7}, {99, false, 7}, {1, true, 0},  {3, true, 1},  {7, true, 2},   {99, true, 2}};
    for (const auto& [roll, first, slot] : cases) {
        EXPECT_EQ(PopupLuckySpin::SlotOf(roll, first), slot) << roll << (first ? " first" : "");
    }
}

TEST_F(WheelAndNewsTest, AFreeSpinPaysTheLandedSlotOnceHoweverTheWheelIsClosed) {
    Play("clock 2026-03-02T10:00:00");
    Start();
    Play("open PopupLuckySpin\nwait 1.5\nexpect hidden timeBox");
    int before = Wealth();
    // The keys are checked right after the tap, while the wheel still has to land: the spin is
    // used up at once, and the next free one is 8 hours after 10:00.
    Play(R"(tap btnSpin
            expect key FIRST_TIME_SPIN == 1
            expect key key_time_spin has "2026-03-02T18:00"
            until widget btnReward 10
            wait 3)");
    // The first spin lands on one of the three best, and pays the one under the pointer: 100 gems, a rare booster or
    // 5000 gold.
    const float turn = PopupLuckySpin::Instance().Child("rectSpin").rotation;
    // A slot spans 45 degrees and whole turns drop out: 1845 degrees make 41 steps, and 41 % 8 is
    // slot 1.
    const int slot = static_cast<int>(std::lround(turn / 45)) % 8;
    // The popup is closed without touching btnReward, and the reward still has to arrive.
    PopupLuckySpin::Instance().Hide();
    Play("wait 3");
    const int paid[] = {100, 1, 5000};
    ASSERT_LT(slot, 3);
    EXPECT_EQ(Wealth() - before, paid[slot]) << "slot " << slot;
    EXPECT_THAT(play.Popups(), testing::Not(testing::Contains("PopupLuckySpin")));
    EXPECT_EQ(AchievementManager::Instance().GetAchievementData(ACHIEVEMENTTYPE::DAILY_spin).progress, 1);

    // Two hours on, the spin is a video's, and it puts the free one 8 hours off again.
    Play(R"(clock 2026-03-02T12:00:00
            open PopupLuckySpin
            wait 1.5
            expect hidden btnSpin
            expect text tvTime has "Free spin in 05:59:"
            tap btnSpinAds)");
    Play(kVideo);
    Play("expect key key_time_spin has \"2026-03-02T20:00\"\nuntil widget btnReward 10\nwait 2.5");
    // Taken again after the wheel has landed, so the difference holds what the claim brings. Any
    // slot may come up this time, hence the check for more than 0.
    before = Wealth();
    Play(std::string("tap btnReward\n") + kVideo + "\nwait 3");
    EXPECT_GT(Wealth() - before, 0);
    EXPECT_THAT(play.Popups(), testing::Not(testing::Contains("PopupLuckySpin")));
}

TEST_F(WheelAndNewsTest, EverySlotReadsUprightWhileTheWheelTurnsAndWhenItStops) {
    const auto expectUpright = [](const char* when) {
        for (int slot = 0; slot < 8; ++slot) {
            const Transform drawn =
                PopupLuckySpin::Instance().Child(fmt::format("slot{}/tiles", slot)).WorldTransform();
            // The x axis of an upright tile has no y part. The ratio is also 0 for a tile on its
            // head, which the sign of x below rules out.
            EXPECT_NEAR(drawn.xAxis.y / drawn.xAxis.x, 0, 1e-3) << "slot " << slot << " " << when;
            EXPECT_GT(drawn.xAxis.x, 0) << "slot " << slot << " " << when;
        }
    };
    Start();
    Play("open PopupLuckySpin\nwait 1.5");
    expectUpright("at rest");
    Play("tap btnSpin\nwait 1.3");
    // Without a real turn of the disc, the check that follows would prove nothing.
    ASSERT_GT(std::fmod(PopupLuckySpin::Instance().Child("rectSpin").rotation, 360.0f), 10) << "the disc has turned";
    expectUpright("while turning");
    Play("until widget btnReward 10\nwait 0.5");
    expectUpright("landed");
}

TEST_F(WheelAndNewsTest, ClosingIsIgnoredWhileTheCloseButtonSlidesIn) {
    Start();
    Play("open PopupLuckySpin\nwait 0.6");
    // Comes 0.6 seconds after opening and must have no effect, while the tap on btnX a second and
    // a half later does close the popup.
    PopupLuckySpin::Instance().Hide();
    Play("wait 0.5");
    EXPECT_THAT(play.Popups(), testing::Contains("PopupLuckySpin"));
    Play("wait 1\ntap btnX\nwait 1");
    EXPECT_THAT(play.Popups(), testing::Not(testing::Contains("PopupLuckySpin")));
}

TEST_F(WheelAndNewsTest, NewsGrantsEveryRewardOnceEvenBeyondItsCells) {
    Start();
    // Seven rewards for fewer cells. Gold comes to 100 + 200 + 300 = 600 and gems to 5 + 6 + 7 =
    // 18, where the last 7 belong to the reward without a cell. Cells count from 0, so newsReward4
    // shows the fifth entry, gem_6.
    AppConfig::Instance().SetNews("news_7", "Boats", "gold_100,gem_5,booster_99_1,gold_200,gem_6,gold_300,gem_7");
    const int gold = Gold();
    const int gems = Gems();
    Play(R"(open PopupNews
            wait 1
            expect shown newsReward4
            expect text newsReward4/tvValue == "6"
            tap btnCollect
            wait 3
            expect key news_7 == 1
            expect key WHATS_NEW == 1)");
    EXPECT_EQ(Gold() - gold, 600) << "the seventh reward has no cell";
    EXPECT_EQ(Gems() - gems, 18);
    EXPECT_FALSE(AppConfig::Instance().hasNews);

    // The key news_7 was saved as 1 on collecting, so the same id is turned down even with other
    // rewards. A new id is offered again, and its single reward leaves cell 1 hidden.
    AppConfig::Instance().SetNews("news_7", "Boats", "gold_100");
    EXPECT_FALSE(AppConfig::Instance().hasNews) << "read once, offered no more";
    AppConfig::Instance().SetNews("news_8", "Ships", "gem_1");
    Play("open PopupNews\nwait 1\nexpect hidden newsReward1\nexpect text tvContent has \"Ships\"");
}

}  // namespace
}  // namespace game
