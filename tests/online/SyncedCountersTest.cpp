#include "playtest/Interpreter.h"
#include "support/OnlineTest.h"

namespace game {
namespace {

// Counters and flags that the cloud copy carries in its synced map, and what changes them on the first device once the
// account is linked there: on 5 January, and then on the next morning.
struct Change {
    const char* name;
    const char* synced;  // as the last sync left them, on the device and in the map
    const char* others;  // the other saved keys that the change depends on
    const char* during;  // on the next morning
    const char* key;     // the one to compare
};

constexpr char kNextMorning[] = "clock 2026-01-06T10:00:00";

const Change kChanges[] = {
    {"the next morning's start moves the calendar on", R"({"key_day": 0, "WEEKLY_CLAIMED_DAY_0": 1})", "set day7 5",
     "restart\nblank\nwait 1", "WEEKLY_CLAIMED_DAY_0"},
    {"a new week clears the calendar's claims",
     R"({"key_day": 6, "reset_day": 0, "WEEKLY_CLAIMED_DAY_0": 1, "WEEKLY_CLAIMED_DAY_6": 1})", "set day7 5",
     "blank\nopen Popup7day\npress Popup7day/btnClose\nuntil gone Popup7day", "WEEKLY_CLAIMED_DAY_0"},
    {"a new day makes the daily gift due", R"({"take_daily": 0})", "set daily_gift 3\nset last_daily_gift 5",
     "blank\nwait 1", "take_daily"},
    {"a new day gives the free gold back", R"({"FREE_GOLD_VIDEO_COUNT": 3})",
     R"(set LAST_DAY_FREE_GOLD "2026-01-05T09:00:00")",
     "open UpgradeUIManager\npress UpgradeUIManager/btnClose\nuntil gone UpgradeUIManager", "FREE_GOLD_VIDEO_COUNT"},
    {"the battle's first advantage was taken before the login", "{}", "set FirstAdventages 1", "wait 1",
     "FirstAdventages"},
};

class SyncedCountersTest : public OnlineTest {
protected:
    void Run(std::string_view script) {
        Interpreter interpreter{*play};
        // The scene that every scene extends, and no more: the day's checks run, and no popup opens by itself.
        interpreter.Add("blank", [](Words&) {
            LoadScene("Blank");
            return Json();
        });
        for (const std::string& line : Split(script, '\n')) {
            const Json answer = interpreter.Run(line);
            if (!answer.is_null() && answer["ok"] != true) {
                throw PlayError(fmt::format("{}: {}", Trim(line), answer["error"].get<std::string>()));
            }
        }
    }

    // A device whose progress differs from the cloud copy, so that the login asks which to keep.
    void Prepare(const std::string& device, int gold) {
        Use(device);
        Saved().SetInt("key_gold", gold);
    }
};

// Whatever the synced map carries, a second device that takes the cloud copy has the first device's value.
TEST_F(SyncedCountersTest, ASecondDeviceThatTakesTheCloudCopyHasTheFirstDevicesValues) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        const std::string account = fmt::format("Ada{}", &change - kChanges);
        Prepare("first" + account, 500);
        Saved().SetString("sync_progress_data", change.synced);
        const Json synced = Json::parse(change.synced);
        for (const auto& [key, value] : synced.items()) Saved().SetInt(key, value.get<int>());
        Run(change.others);
        Start();
        LogInAndLink(account);
        Run(std::string(kNextMorning) + "\n" + change.during);
        const int onTheFirst = Saved().GetInt(change.key);
        LogOut();  // its full upload is the last sync

        Prepare("second" + account, 70);
        Start();
        LogIn(account);
        Press("btnCloud");
        AwaitRestart();
        EXPECT_EQ(Saved().GetInt(change.key), onTheFirst);
    }
}

}  // namespace
}  // namespace game
