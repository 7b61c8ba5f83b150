/*
 * Checks the reminders that a start schedules and the rules that show or hide badges. Reminders
 * are read back from the journal, while badge rules are either asked directly through their static
 * methods or seen on the open camp screen. Both depend on saved keys, the wallet and the clock, so
 * the tests change one of these and look again.
 */
#include "foundation/player/PlayerData.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "shop/badges/Badges.h"
#include "shop/badges/NotificationIngameManager.h"
#include "shop/reminders/OfflineNotificationManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

class RemindersAndBadgesTest : public GameTest {
protected:
    // The scheduling and channel entries of the last start.
    Json Reminders() {
        // Journal order is kept, and both kinds of entry share the array, so the tests can address
        // them by position: on a first start the channel is at 0 and the reminders follow.
        Json found = Json::array();
        const Json journal = Play("journal");
        for (const Json& entry : journal["entries"]) {
            if (entry["name"] == "Schedule" || entry["name"] == "RegisterChannel") found.push_back(entry["data"]);
        }
        return found;
    }
};

TEST_F(RemindersAndBadgesTest, EachStartSchedulesTheThreeRemindersForTomorrowWithWhatIsWaiting) {
    Play("clock 2026-03-02T09:00:00");
    Json reminders = Reminders();
    ASSERT_EQ(reminders.size(), 4u) << reminders.dump();
    EXPECT_EQ(reminders[0]["id"], "channel_android_id");
    EXPECT_EQ(reminders[0]["importance"], 3);

    Start();
    reminders = Reminders();
    ASSERT_EQ(reminders.size(), 3u) << "the channel is registered once";
    // Compared by position, and the reminders do not come in the order of their ids: 1, 3, 2.
    const std::tuple<int, const char*, const char*> expected[] = {
        {1, "2026-03-03T11:00:00", "Your daily gift boxes are waiting. Come and pick one!"},
        {3, "2026-03-03T12:00:00", "Today's challenges are ready. Can you beat them all?"},
        {2, "2026-03-03T20:00:00", "Your daily gift boxes are waiting. Come and pick one!"},
    };
    for (int i = 0; i < 3; ++i) {
        const auto& [id, time, text] = expected[i];
        const Json& reminder = reminders[i];
        EXPECT_EQ(reminder["id"], id);
        EXPECT_EQ(reminder["fireTime"], time);
        EXPECT_EQ(reminder["text"], text);
        // One day in seconds, so each reminder comes back at the same hour.
        EXPECT_EQ(reminder["repeatSeconds"], 86400);
        EXPECT_EQ(reminder["channel"], "channel_android_id");
    }

    // The gift taken, a free spin is what waits; once spun, only the invitation to play is left.
    PlayerData::Instance().MarkDailyGiftTaken();
    EXPECT_EQ(OfflineNotificationManager::GetNotificationContent(),
              "A free spin of the lucky wheel is yours. Give it a turn!");
    // This puts the spin time at about 05:00 on the next day, so the start at 23:30 below still
    // comes before it.
    PlayerData::Instance().SetTimeSpinLuckyWheel(Now() + std::chrono::hours(20));
    Play("clock 2026-03-02T23:30:00");
    Start();
    reminders = Reminders();
    ASSERT_EQ(reminders.size(), 3u);
    // Half an hour before midnight, the reminder still goes to 11:00 on the next calendar day, not
    // to a time a full 24 hours away.
    EXPECT_EQ(reminders[0]["fireTime"], "2026-03-03T11:00:00");
    EXPECT_EQ(reminders[0]["text"], "The statue needs its guard. Your army is ready to march!");

    // The saved key is what keeps the channel from being registered again. Without it, the next
    // start has four entries once more.
    Saved().DeleteKey(OfflineNotificationManager::CHANNEL_EXIST);
    Start();
    EXPECT_EQ(Reminders().size(), 4u);
}

TEST_F(RemindersAndBadgesTest, UpgradeAndChestBadgesFollowTheirRules) {
    Start();
    UnitUpgrade& upgrades = UnitUpgrade::Instance();
    for (UnitType type :
         {UnitType::MINER, UnitType::SWORD, UnitType::ARCHER, UnitType::GIANT, UnitType::MAGE, UnitType::SPEAR}) {
        upgrades.SetLevel(type, 59);
    }
    upgrades.SetStatueLevels(59);
    // More gold than any check here needs, so the level alone can keep the badge off.
    PlayerData::Instance().SetGold(999'999);
    EXPECT_FALSE(NotificationIngameManager::CheckAllUnit()) << "level 59 is the last";
    upgrades.SetLevel(UnitType::MAGE, 58);
    // At level 58 the price is 200 * 58 + 100 = 11700. One gold less must not show the badge, and
    // exactly the price must. The mage is the one unit below the last level, so CheckAllUnit
    // answers for it.
    PlayerData::Instance().SetGold(200 * 58 + 99);
    EXPECT_FALSE(NotificationIngameManager::CheckUnitUpgradePrice(UnitType::MAGE));
    PlayerData::Instance().SetGold(200 * 58 + 100);
    EXPECT_TRUE(NotificationIngameManager::CheckAllUnit());

    // With no chest received yet, the first one is due from two cleared levels on.
    const std::pair<int, bool> chests[] = {{0, false}, {1, false}, {2, true}, {5, true}};
    for (const auto& [cleared, shown] : chests)
        EXPECT_EQ(NotiCanOpenProgressChest::HasChest(cleared), shown) << cleared;
    // With these four received, just the last chest remains. It depends on complete_all_level: 40
    // cleared levels do not open it without that key, and 17 do with it.
    for (int level : {1, 4, 8, 13}) Saved().SetInt(fmt::format("RECEIVED_CHEST_LEVEL_{0}", level), 1);
    EXPECT_FALSE(NotiCanOpenProgressChest::HasChest(40)) << "the last chest waits for the whole story";
    Saved().SetInt("complete_all_level", 1);
    EXPECT_TRUE(NotiCanOpenProgressChest::HasChest(17));
}

TEST_F(RemindersAndBadgesTest, TheCampsBadgesFollowTheWalletAndTheHourGifts) {
    Saved().SetInt("FIRST_TIME_VISITING_HOME", 1);
    // These claims belong to an earlier day than the game's clock, so opening the camp must reset
    // them to -1 and show the gift badge.
    Saved().SetInt("LAST_HOUR_GIFT", 4);
    Saved().SetString("LAST_TIME_HOUR_GIFT", "2026-01-01T08:00:00");
    Start();
    Play("open HomeLanscape\nwait 1.5\nexpect hidden btnUpgrade/badge\nexpect shown btnHourGift/badge");
    EXPECT_EQ(Saved().GetInt("LAST_HOUR_GIFT"), -1) << "another day's claims are forgotten";

    PlayerData::Instance().SetGold(100);
    Play("expect shown btnUpgrade/badge");
    // The same value as before, but now it counts as today's, so the badge goes. Unlike the
    // wallet's badge, which is expected at once, this one is given time to look again.
    Saved().SetInt("LAST_HOUR_GIFT", 4);
    Play("wait 1.5\nexpect hidden btnHourGift/badge");
}

// The camp opened on a new day, with the game left running, shows the new day's free gold and free boosters.
TEST_F(RemindersAndBadgesTest, TheCampsFreeVideoBadgesComeBackOnANewDay) {
    Saved().SetInt("FIRST_TIME_VISITING_HOME", 1);
    // Three is enough to use up both allowances, as a day has three gold videos and two free
    // boosters.
    for (const char* count : {"FREE_GOLD_VIDEO_COUNT", "FREE_BOOSTER_VIDEO_COUNT"}) Saved().SetInt(count, 3);
    for (const char* day : {"LAST_DAY_FREE_GOLD", "LAST_DAY_FREE_BOOSTER"}) {
        Saved().SetString(day, "2026-01-05T08:00:00");
    }
    Start();
    Play("open HomeLanscape\nwait 1.5\nexpect hidden btnShopObj/badge\nexpect hidden btnBooster/badge");
    // The clock moves on without a restart, so opening the camp again has to notice the new day.
    Play("clock 2026-01-06T08:00:00\nopen HomeLanscape\nwait 1.5");
    Play("expect shown btnShopObj/badge\nexpect shown btnBooster/badge");
}

TEST_F(RemindersAndBadgesTest, TheWeeklyBadgeShowsWhileTodaysCellIsUnclaimed) {
    Start();
    std::vector<Noti7day> records;
    for (int day = 0; day < PlayerData::kDaysInWeek; ++day) records.push_back({day, PlayerData::DayClaimKey(day)});
    EXPECT_TRUE(Noti7day::IsDue(records));
    // The first cell is today's in a fresh game, so claiming it is enough to end the reminder
    // while the other six stay unclaimed.
    Saved().SetInt(PlayerData::DayClaimKey(0), 1);
    EXPECT_FALSE(Noti7day::IsDue(records));

    // A new week has begun, and the calendar has yet to clear the last one's claims.
    for (const Noti7day& record : records) Saved().SetInt(record.key, 1);
    // With all cells claimed the badge would be off. The pending reset alone must turn it on.
    PlayerData::Instance().SetResetDay(true);
    EXPECT_TRUE(Noti7day::IsDue(records));
}

}  // namespace
}  // namespace game
