/*
 * Checks the daily gift boxes, the seven-day calendar and the hour gifts: what they pay, when they
 * fall due and how they turn over at midnight. Most tests set the clock, start the game and drive
 * a popup by script, then compare the saved balances before and after. Two work on the draws
 * alone, passing in the roll so that the result is certain. Since gifts are drawn at random
 * elsewhere, the expected pay is read from the captions or from the save.
 */
#include "battle_ui/powerups/PowerupData.h"
#include "foundation/player/PlayerData.h"
#include "shop/gifts/DailyGiftContent.h"
#include "shop/gifts/HourGifts.h"
#include "support/GameTest.h"

namespace game {
namespace {

// Both video scripts follow a tap line that ends in a newline, as they do not begin with one. The
// second also confirms the notice shown after a video is closed early.
constexpr char kVideo[] = "press btnContinue\nwait 1.5";
constexpr char kVideoCutShort[] = "until widget btnCloseAd\ntap btnCloseAd\npress buttonComfirm\nwait 0.5";

class GiftsTest : public GameTest {
protected:
    void StartOn(std::string_view date) {
        // The clock is set first, so that Start judges what is due by this date.
        Play(fmt::format("clock {}", date));
        Start();
    }

    // Balances are read from the save, so a payment counts here once it has been stored.
    int Gold() { return Saved().GetInt("key_gold"); }
    int Gems() { return Saved().GetInt("key_gem"); }
    // The amount on a box's caption: " X1000" or a booster's picture and " X2".
    int Amount(std::string_view box) {
        // The picture tag can hold digits of its own, so reading starts after the last X:
        // "<sprite=0> X1000" gives 1000.
        const std::string caption = play.Widget(fmt::format("{}/textGiftAnchor/textGift/text", box)).text;
        return std::stoi(caption.substr(caption.rfind('X') + 1));
    }

    // The sum over every kind of booster lets a test check a gift without knowing which one was
    // drawn.
    static int Boosters() {
        int owned = 0;
        for (const Powerup& row : PowerupData::Instance().Powerups) owned += row.Amount();
        return owned;
    }
};

TEST(DailyGiftContent, EachRollGivesItsBand) {
    struct Case {
        int roll;
        int draw;
        GameReward reward;
    };
    // The roll picks the band, and neighbouring rolls pin its edges: 20 gives 1000 gold and 21
    // gives 2000, 34 is still gold and 35 is gems, 67 is gems and 68 a booster. The draw is varied
    // for boosters, where it picks among several.
    const Case cases[] = {
        {0, 0, GameReward::Gold(1000)},         {20, 0, GameReward::Gold(1000)},
        {21, 0, GameReward::Gold(2000)},        {34, 0, GameReward::Gold(4000)},
        {35, 0, GameReward::Gem(20)},           {64, 0, GameReward::Gem(30)},
        {67, 0, GameReward::Gem(50)},           {68, 0, {REWARDTYPE::BOOSTER, 2, 1}},
        {87, 11, {REWARDTYPE::BOOSTER, 18, 1}}, {97, 8, {REWARDTYPE::BOOSTER, 12, 2}},
        {98, 2, {REWARDTYPE::BOOSTER, 14, 1}},  {99, 5, {REWARDTYPE::BOOSTER, 19, 1}},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(DailyGiftContent::Of(item.roll, item.draw).Reward(), item.reward) << item.roll;
    }
    EXPECT_EQ(DailyGiftContent::Of(10, 0).Caption(), "<sprite=0> X1000");
    EXPECT_EQ(DailyGiftContent::Of(40, 0).Caption(), "<sprite=1> X20");
}

TEST_F(GiftsTest, ThePickedBoxAndOneOpenedByVideoArePaidOnce) {
    StartOn("2026-03-02T10:00:00");
    ASSERT_TRUE(PlayerData::Instance().CanTakeDailyGift());
    // After the free pick the other boxes can be opened by video alone: their own buttons are
    // blocked.
    Play(R"(open PopupDailyGift
            wait 1
            tap box1/button
            wait 2
            expect hidden box1/btnAds
            expect shown box0/btnAds
            expect shown btnLostIt
            expect blocked box0/button)");
    // A video cut short changes nothing: the offers stay and the gift is still due.
    Play(std::string("tap box0/btnAds\n") + kVideoCutShort);
    Play("expect shown box0/btnAds\nexpect shown btnLostIt\nexpect key take_daily == 1");

    // Gold, gems and boosters go into one sum, so the kinds need not be known: 1000 gold and 20
    // gems must add 1020. The balance is taken after the pick, yet the picked box is part of the
    // expected rise, so the pick alone has not paid.
    const int before = Gold() + Gems() + Boosters();
    const int shown = Amount("box1") + Amount("box2");
    Play(std::string("tap box2/btnAds\n") + kVideo);
    // One box by video is the limit: the offer on box0 goes as well, and the popup pays and closes
    // without a further tap.
    Play("expect hidden box0/btnAds\nexpect hidden btnLostIt\nwait 2\nexpect key take_daily == 0\nwait 3");
    EXPECT_THAT(play.Popups(), testing::Not(testing::Contains("PopupDailyGift")));
    EXPECT_EQ(Gold() + Gems() + Boosters() - before, shown) << "the picked box and the one opened by video, no more";
    EXPECT_THAT(Play("journal").dump(), testing::HasSubstr("DailyGifts"));
}

TEST_F(GiftsTest, TheDailyGiftPaysWhatItsBoxesShowAndStaysDueWhenClosedUncollected) {
    StartOn("2026-03-02T10:00:00");
    // Closed before a box is picked, the gift stays due and the popup can be opened again.
    Play("open PopupDailyGift\nwait 1\ntap PopupDailyGift/btnClose\nwait 1\nexpect key take_daily == 1");

    Play("open PopupDailyGift\nwait 1\ntap box0/button\nwait 2");
    // The amount is read while the opened box is still on screen, before btnLostIt collects it.
    const int shown = Amount("box0");
    const int before = Gold() + Gems() + Boosters();
    Play("tap btnLostIt\nwait 4\nexpect key take_daily == 0");
    EXPECT_EQ(Gold() + Gems() + Boosters() - before, shown);

    // A restart on the same date must not make the gift due again; the next date does.
    Start();
    EXPECT_FALSE(PlayerData::Instance().CanTakeDailyGift()) << "the same day";
    Play("clock 2026-03-03T09:00:00");
    Start();
    EXPECT_TRUE(PlayerData::Instance().CanTakeDailyGift());
}

TEST_F(GiftsTest, TheCalendarWaitsOnAnUnclaimedDayAndWrapsAfterTheSeventh) {
    StartOn("2026-03-02T10:00:00");
    Play(R"(open Popup7day
            wait 1
            expect key FIRST_TIME_VISITING_HOME == 1
            expect shown day1/laybelChoose
            expect hidden day2/laybelChoose
            expect shown btnClamp)");
    int gold = Gold();
    Play("tap btnClamp\nwait 3");
    EXPECT_EQ(Gold() - gold, 500);
    // The countdown runs to midnight: from 10:00 that is 14 hours, less the few seconds spent by
    // the waits above.
    Play("open Popup7day\nwait 1\nexpect hidden btnClamp\nexpect text tmpTime has \"Next gift in 13:59:\"");

    // A day without a claim holds the calendar where it is.
    Play("clock 2026-03-03T10:00:00");
    Start();
    Play("clock 2026-03-04T10:00:00");
    Start();
    // Two dates have passed since the first claim, but the second cell was not claimed on the 3rd,
    // so it is still the one offered on the 4th.
    Play(
        "open Popup7day\nwait 1\nexpect shown day2/laybelChoose\nexpect hidden day3/laybelChoose\nexpect shown "
        "day1/laybelWasClamp");
    Play("tap btnClamp\nwait 3");
    // The second cell was claimed on the 4th, so the 5th offers cell 3 and the 9th offers cell 7,
    // hence day - 2.
    for (int day = 5; day <= 9; ++day) {
        Play(fmt::format("clock 2026-03-0{}T10:00:00", day));
        Start();
        Play(fmt::format("open Popup7day\nwait 1\nexpect shown day{}/laybelChoose\ntap btnClamp\nwait 3", day - 2));
    }
    // Day counts from 0, so 6 is the seventh cell. The claim does not wrap it; the next date does,
    // and the mark on the seventh cell is cleared with it.
    EXPECT_EQ(PlayerData::Instance().Day(), 6);
    Play("clock 2026-03-10T10:00:00");
    Start();
    Play("open Popup7day\nwait 1\nexpect shown day1/laybelChoose\nexpect hidden day7/laybelWasClamp");

    gold = Gold();
    // The first cell paid 500 when claimed plainly, so the video brings 1000.
    Play(std::string("tap btnWathVideo\n") + kVideo + "\nwait 2");
    EXPECT_EQ(Gold() - gold, 1000) << "doubled";
    EXPECT_THAT(Saved().GetString("key_Day_7"), testing::HasSubstr("13:59:"));
}

TEST_F(GiftsTest, HourGiftsRollOnceADayAndOpenOneAfterAnother) {
    StartOn("2026-03-02T10:00:00");
    Play("open PopupHourGifts\nwait 1");
    const int firstGold = Saved().GetInt("HOUR_GIFT_0");
    EXPECT_THAT(firstGold, testing::AllOf(testing::Ge(100), testing::Le(200)));
    const std::string boosters = Saved().GetString("LIST_REWARD_HOURGIF_4");
    // LAST_HOUR_GIFT is the index of the last gift opened, with -1 for none, and the second gift
    // is blocked until the first is taken.
    Play(R"(expect key LAST_TIME_HOUR_GIFT == "2026-03-02T10:00:00"
            expect key LAST_HOUR_GIFT == -1
            expect blocked hourGift1/btnVideo
            press PopupHourGifts/btnClose
            wait 1
            open PopupHourGifts
            wait 1)");
    EXPECT_EQ(Saved().GetInt("HOUR_GIFT_0"), firstGold) << "restored, not drawn again";
    EXPECT_EQ(Saved().GetString("LIST_REWARD_HOURGIF_4"), boosters);

    const int gold = Gold();
    // A video cut short leaves the index at -1; one watched to the end moves it to 0 and pays the
    // amount saved for that gift.
    Play(std::string("tap hourGift0/btnVideo\n") + kVideoCutShort + "\nexpect key LAST_HOUR_GIFT == -1");
    Play(std::string("tap hourGift0/btnVideo\n") + kVideo + "\nwait 2\nexpect key LAST_HOUR_GIFT == 0");
    EXPECT_EQ(Gold() - gold, Saved().GetInt("HOUR_GIFT_0"));
    Play("expect shown hourGift0/tickObj\nexpect blocked hourGift0/btnVideo\nexpect blocked hourGift1/btnVideo");
    // Opening the first gift does not free the second at once: it is still blocked above and opens
    // once the clock is 900 seconds further on.
    play.GetCalendar().Advance(900);
    Play("wait 1.5\nexpect shown hourGift1/btnVideo\ntap hourGift1/btnVideo");

    // A list that cannot be read is drawn again; the day's unlock times stay.
    Play("press btnContinue\nwait 1.5\npress PopupHourGifts/btnClose\nwait 1");
    Saved().SetString("LIST_REWARD_HOURGIF_4", "{broken");
    Play(
        "open PopupHourGifts\nwait 1\nexpect key LAST_HOUR_GIFT == 1\nexpect key LAST_TIME_HOUR_GIFT == "
        "\"2026-03-02T10:00:00\"");
    // The new draw has replaced the broken text in the save, so it can be read back.
    EXPECT_TRUE(HourGifts::SavedBoosters().has_value());

    // The date changes while the popup is open, and opening it again starts the chain afresh with
    // the new time.
    Play("clock 2026-03-03T08:00:00\npress PopupHourGifts/btnClose\nwait 1\nopen PopupHourGifts\nwait 1");
    Play("expect key LAST_HOUR_GIFT == -1\nexpect key LAST_TIME_HOUR_GIFT has \"2026-03-03T08:00\"");

    // The same day of the next year is another day.
    Saved().SetInt("LAST_HOUR_GIFT", 2);
    Play("clock 2027-03-03T09:00:00\npress PopupHourGifts/btnClose\nwait 1\nopen PopupHourGifts\nwait 1");
    Play("expect key LAST_HOUR_GIFT == -1");
}

// Left open over midnight, the popup starts the new day's chain as its countdown starts the new day.
TEST_F(GiftsTest, HourGiftsLeftOpenOverMidnightStartTheNewDay) {
    StartOn("2026-03-02T23:59:40");
    Play("open PopupHourGifts\nwait 1");
    Play(std::string("tap hourGift0/btnVideo\n") + kVideo + "\nwait 2\nexpect key LAST_HOUR_GIFT == 0");
    // The wait passes midnight, so the countdown jumps from seconds to almost a whole day and the
    // tick on the first gift goes.
    Play("expect shown hourGift0/tickObj\nwait 20\nexpect text tvTimeHourGift has \"23:59:\"");
    Play(R"(expect key LAST_HOUR_GIFT == -1
            expect key LAST_TIME_HOUR_GIFT has "2026-03-03T00:00"
            expect hidden hourGift0/tickObj
            expect shown hourGift0/btnVideo)");
}

// Set back a day while open, the countdown counts to the end of the day that the clock reads, and turns over there.
TEST_F(GiftsTest, HourGiftsSetBackADayCountToThatDaysMidnight) {
    StartOn("2026-01-05T23:58:00");
    // At 23:58 on the earlier date two minutes remain, so two seconds later the text reads 00:01:5
    // and something. Counting to the end of the 5th would show a day more.
    Play("open PopupHourGifts\nwait 1\nclock 2026-01-04T23:58:00\nwait 2");
    Play("expect text tvTimeHourGift has \"00:01:5\"");
    Play("wait 120\nexpect text tvTimeHourGift has \"23:5\"");
}

// Left open over midnight after the day's claim, the calendar opens the next day's cell as its countdown ends.
TEST_F(GiftsTest, TheWeeklyGiftsLeftOpenOverMidnightOfferTheNextDay) {
    StartOn("2026-03-02T23:59:30");
    Play("open Popup7day\nwait 1\ntap btnClamp\nwait 3\nopen Popup7day\nwait 1");
    Play("expect hidden btnClamp\nexpect shown day1/laybelWasClamp\nexpect text tmpTime has \"00:00:2\"");
    // Half a minute carries the open popup over midnight, and the second cell opens without a
    // restart.
    Play("wait 30\nexpect shown btnClamp\nexpect shown day2/laybelChoose\nexpect hidden timeBox");
    const int gems = Saved().GetInt("key_gem");
    Play("tap btnClamp\nwait 3");
    EXPECT_EQ(Saved().GetInt("key_gem") - gems, 10) << "the second day's gems";
    // The claim pays the second cell but leaves Day on it, which is 1 when counted from 0.
    EXPECT_EQ(PlayerData::Instance().Day(), 1);
}

TEST_F(GiftsTest, TheLastHourGiftHoldsOneOrTwoBoostersByTheRoll) {
    Start();
    // One id in each list makes every pick certain: 7 can come from the low list alone and 9 from
    // the high one.
    const std::vector<int> low{7};
    const std::vector<int> high{9};
    const auto ids = [](const RewardList& rewards) {
        std::vector<int> out;
        for (const GameReward& reward : rewards) out.push_back(reward.ID1);
        return out;
    };
    // Both edges of each band are tried: 0 to 49 gives one low booster, 50 to 74 two low, 75 to 89
    // one high, and 90 to 99 a low and then a high.
    const std::pair<int, std::vector<int>> cases[] = {{0, {7}},  {49, {7}}, {50, {7, 7}}, {74, {7, 7}},
                                                      {75, {9}}, {89, {9}}, {90, {7, 9}}, {99, {7, 9}}};
    for (const auto& [roll, expected] : cases) {
        EXPECT_EQ(ids(HourGifts::DrawBoosters(roll, low, high)), expected) << roll;
    }
}

}  // namespace
}  // namespace game
