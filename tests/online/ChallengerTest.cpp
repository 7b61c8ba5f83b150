#include "engine/storage/Settings.h"
#include "foundation/AppConfig.h"
#include "online/challenger/ChallengeAndroidNotification.h"
#include "online/pvp/PvpLevelData.h"
#include "services/Notifications.h"
#include "support/GameTest.h"

namespace game {
namespace {

// The notices are scheduled as the game starts, once the player has passed the unlock level.
class ChallengerTest : public GameTest {
protected:
    ChallengerTest() { Play("set highest_level 12"); }

    // Starts the game on a scene that carries the notices, as the home scene does.
    void StartAtHome() {
        Start();
        World::Current().Scene().AddChild("Challenger").Add<ChallengeAndroidNotification>();
        play.Step();
    }

    // The challenger's notices that were scheduled since the last look, by id.
    std::map<int, Json> Scheduled() {
        std::map<int, Json> notices;
        const Json journal = Play("journal");
        for (const Json& entry : journal["entries"]) {
            const Json& notice = entry["data"];
            if (entry["name"] == "Schedule" && notice["channel"] == "CHALLENGE_ANDROID_ID")
                notices[notice["id"]] = notice;
        }
        return notices;
    }
};

TEST_F(ChallengerTest, TheNoticesComeADayAfterTheLastSaveOrAtElevenOClock) {
    const struct {
        const char* lastSave;
        const char* morningFrom;
        const char* morningTo;
        const char* eveningFrom;
        const char* eveningTo;
    } cases[]{
        {"2026-01-02T14:30:00", "2026-01-06T11:00:00", "2026-01-06T11:00:00", "2026-01-06T14:20:00",
         "2026-01-06T14:40:00"},
        {"2026-01-02T09:15:00", "2026-01-06T09:05:00", "2026-01-06T09:25:00", "2026-01-06T23:00:00",
         "2026-01-06T23:00:00"},
        // An unreadable stamp counts as none: the time of day is now's.
        {"half past two", "2026-01-06T09:50:00", "2026-01-06T10:10:00", "2026-01-06T23:00:00", "2026-01-06T23:00:00"},
    };
    // A profile that holds every record sends nothing as it starts, so the stamp of its last save stands.
    Play(R"(set SKIN_UNIT_JSON "[{\"type\":0,\"unitUnlockedList\":[2,3,4,5,6,7]}]"
            set SKIN_STATUE_JSON "{\"Equip\":[1],\"Bought\":[1]}"
            set ACHIEVEMENT_DATA "{}"
            set RESAVE "TRUE")");
    for (const auto& times : cases) {
        Play(fmt::format("set LAST_UPDATE_TIME \"{}\" \n set SAVE_LOCAL_TIME_20 null", times.lastSave));
        StartAtHome();
        std::map<int, Json> notices = Scheduled();
        ASSERT_EQ(notices.size(), 2u) << times.lastSave;
        const std::string morning = notices[20]["fireTime"], evening = notices[30]["fireTime"];
        EXPECT_TRUE(morning >= times.morningFrom && morning <= times.morningTo) << morning;
        EXPECT_TRUE(evening >= times.eveningFrom && evening <= times.eveningTo) << evening;
        EXPECT_EQ(Saved().GetString("SAVE_LOCAL_TIME_20"), morning);

        // Pending ones are left alone at the next start; the ones of this case make way for the next.
        StartAtHome();
        EXPECT_TRUE(Scheduled().empty());
        The<services::Notifications>().CancelAll();
    }
}

TEST_F(ChallengerTest, ANoticeThatOpensTheGameBringsItsChallenger) {
    StartAtHome();
    std::map<int, Json> notices = Scheduled();
    const std::string name = notices[30]["intentData"];
    EXPECT_EQ(notices[30]["text"], name + " Changllenges You");
    EXPECT_EQ(notices[30]["title"], "My Majesty!");

    // Both are shown while the game is closed; the later one opened it, and both are replaced.
    Play("clock 2026-01-07T08:00:00");
    StartAtHome();
    EXPECT_EQ(ChallengeAndroidNotification::challengerName(), name);
    notices = Scheduled();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[20]["text"], notices[20]["intentData"].get<std::string>() + " is still waiting for your answer!");

    ASSERT_TRUE(ChallengeAndroidNotification::ShowPopupChallenges(false));
    Play("until popup PopupChallenges \n wait 1");
    EXPECT_EQ(play.Widget("changllengerName").text, name);
    EXPECT_TRUE(ChallengeAndroidNotification::challengerName().empty());
    EXPECT_FALSE(ChallengeAndroidNotification::ShowPopupChallenges(true));  // one popup at a time

    Play("press btnPlay \n until scene GameLanscape");
    PvpLevelData& pvp = PvpLevelData::Instance();
    EXPECT_EQ(pvp.pvpOpponentData->Name, name);
    EXPECT_EQ(pvp.pvpLevelData->winRewards, pvp.conquerWinRewardsList);
}

TEST_F(ChallengerTest, TheFirstVisitAlwaysMeetsAChallengerAndLaterOnesByChance) {
    StartAtHome();
    AppConfig::Instance().changllengeRate = 0;
    EXPECT_TRUE(ChallengeAndroidNotification::ShowPopupChallenges(true));
    EXPECT_EQ(Saved().GetString("IS_FIRST_TIME"), "TRUE");
    Play("until popup PopupChallenges \n wait 1 \n press PopupChallenges/btnClose \n wait 1");
    EXPECT_FALSE(ChallengeAndroidNotification::ShowPopupChallenges(true));

    AppConfig::Instance().changllengeRate = 101;
    PvpLevelData::Instance().isInTournament = true;
    EXPECT_FALSE(ChallengeAndroidNotification::ShowPopupChallenges(true));
    PvpLevelData::Instance().isInTournament = false;
    Play("network off");
    EXPECT_FALSE(ChallengeAndroidNotification::ShowPopupChallenges(true));
    Play("network on");
    bool closed = false;
    ASSERT_TRUE(ChallengeAndroidNotification::ShowPopupChallenges(true, [&closed] { closed = true; }));
    Play("until popup PopupChallenges \n wait 1 \n press PopupChallenges/btnClose \n wait 1");
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace game
