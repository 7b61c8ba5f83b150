/*
 * Opens the daily challenge list on a fixed date with chosen play counts and checks which button
 * an entry offers, which level it asks for and when the counts start again. Open writes the clock
 * and the save first, then starts the game and opens the popup by script. The counters hold plays
 * taken, while the labels show plays left. Later tests move the clock over midnight with the list
 * open or closed and read the saved counter to see which day a play was counted for.
 */
#include "engine/core/Calendar.h"
#include "foundation/GlobalSetting.h"
#include "shop/challenges/DailyChallengesDataManager.h"
#include "shop/challenges/PopupDailyChallenges.h"
#include "support/GameTest.h"

namespace game {
namespace {

constexpr char kToday[] = "2026-03-10T10:00:00";

// The challenge list on 10 March, for a player who has cleared `highest` story levels.
class DailyChallengesTest : public GameTest {
protected:
    // The order matters: Start compares the kept date with the clock and clears the counts if they
    // differ, so both must be in place before it.
    void Open(int highest, int combatPlays, int survivalPlays = 0) {
        play.GetCalendar().Set(*ParseDateTime(kToday));
        Saved().SetInt("highest_level", highest);
        // The same date as kToday, so the seeded counts outlast Start.
        Saved().SetString(DailyChallengesDataManager::lastDayChallenge, "2026-03-10T07:00:00");
        Saved().SetInt(DailyChallengesDataManager::countCombat, combatPlays);
        Saved().SetInt(DailyChallengesDataManager::countSurvival, survivalPlays);
        Start();
        Play("open PopupDailyChallenges\nwait 1");
    }

    int Plays(const char* counter) { return Saved().GetInt(counter); }
};

TEST_F(DailyChallengesTest, AnEntryOffersTwoFreePlaysThenAVideoThenWaitsForTomorrow) {
    struct Case {
        int plays;
        const char* shown;
        const char* label;
    };
    // The counter goes up as the label goes down: 0 taken reads 2/2 and 1 taken reads 1/2. At 2
    // the video button takes over, and at 3 the entry is locked.
    const Case cases[] = {{0, "btnPlayObj", "Play 2/2"},
                          {1, "btnPlayObj", "Play 1/2"},
                          {2, "btnPlayVideoObj", nullptr},
                          {3, "btnLockObj", nullptr}};
    for (const Case& entry : cases) {
        Open(10, entry.plays);
        // All four buttons are looked at, so a second one shown beside the right one fails too.
        for (const char* button : {"btnPlayObj", "btnPlayVideoObj", "btnLockObj", "btnComingSoonObj"}) {
            const bool isShown = std::string_view(button) == entry.shown;
            EXPECT_EQ(play.IsShown(std::string("combat/") + button), isShown) << entry.plays << " " << button;
        }
        if (entry.label) Play(fmt::format("expect text combat/btnPlayObj/tvCount == \"{}\"", entry.label));
        // Combat's count does not touch survival, which still offers its free play, and conquer's
        // label carries no count.
        Play("expect shown survival/btnPlayObj\nexpect text conquer/btnPlayObj/tvCount == \"Play\"");
    }
}

TEST_F(DailyChallengesTest, ThePvpEntriesOpenTheLobbyAndTheTournamentOnceUnlocked) {
    // Level 4 is one short for conquer, and the notice names the level needed.
    Open(4, 0);
    Play(
        "tap conquer/btnPlayObj\nuntil popup PopupNotification\nexpect text PopupNotification/content has \"level 5\"");
    Play("tap buttonComfirm\nwait 1");
    for (const auto& [entry, popup] : {std::pair{"conquer", "PopupPvPLobby"}, {"tournament", "PopupTournament"}}) {
        Open(12, 0);
        Play(fmt::format("tap {}/btnPlayObj\nuntil popup {} 10\nwait 1", entry, popup));
        EXPECT_FALSE(play.HasPopup("PopupDailyChallenges")) << entry;
        Play(fmt::format("press {}/btnClose\nwait 1", popup));
    }
}

TEST_F(DailyChallengesTest, TheCountersStartAgainOnAnotherDate) {
    // The whole date decides, not the hours passed or the day number alone: 23:00 on the same date
    // keeps the 2 plays, while the 10th of another month or year clears them. Text that is no date
    // counts as another day.
    const std::pair<const char*, int> cases[] = {{"2026-03-10T23:00:00", 2},
                                                 {"2026-02-10T09:00:00", 0},
                                                 {"2025-03-10T09:00:00", 0},
                                                 {"2026-03-09T09:00:00", 0},
                                                 {"yesterday", 0}};
    for (const auto& [lastReset, left] : cases) {
        play.GetCalendar().Set(*ParseDateTime(kToday));
        Saved().SetString(DailyChallengesDataManager::lastDayChallenge, lastReset);
        Saved().SetInt(DailyChallengesDataManager::countCombat, 2);
        Saved().SetInt(DailyChallengesDataManager::countTreasure, 2);
        Start();
        EXPECT_EQ(Plays(DailyChallengesDataManager::countCombat), left) << lastReset;
        EXPECT_EQ(Plays(DailyChallengesDataManager::countTreasure), left) << lastReset;
    }
}

// The game stays open over midnight: the list opened on the new day has the new day's plays, and a play taken from a
// list opened the day before counts for the new day.
TEST_F(DailyChallengesTest, ANewDayGivesThePlaysBackWhileTheGameStaysOpen) {
    Open(12, 3);
    // The clock moves on with the list closed and no new Start, so it is opening the list that
    // clears the counter.
    Play("expect shown combat/btnLockObj \n press btnBack \n wait 1 \n clock 2026-03-11T08:00:00");
    Play("open PopupDailyChallenges \n wait 1 \n expect text combat/btnPlayObj/tvCount == \"Play 2/2\"");
    EXPECT_EQ(Plays(DailyChallengesDataManager::countCombat), 0);

    Play("press btnBack \n wait 1");
    Saved().SetInt(DailyChallengesDataManager::countCombat, 1);
    // The list opens ten seconds before midnight with one play taken and is tapped after it. A
    // result of 2 would mean that the old day's play was carried over; 1 means that the count was
    // cleared before the new play was added.
    Play("clock 2026-03-11T23:59:50 \n open PopupDailyChallenges \n wait 1 \n clock 2026-03-12T00:00:30");
    Play("network off \n tap combat/btnPlayObj \n until scene GameLanscape");
    EXPECT_EQ(Plays(DailyChallengesDataManager::countCombat), 1);
}

// A kept count below none gives no plays beyond the day's, and the next play mends it.
TEST_F(DailyChallengesTest, AKeptNegativeCountGivesNoExtraPlays) {
    Open(12, -100);
    // Two less -100 would offer 102 plays, but the label stays at 2/2. The play then leaves 1, not
    // -99.
    Play("expect text combat/btnPlayObj/tvCount == \"Play 2/2\" \n network off \n tap combat/btnPlayObj");
    Play("until scene GameLanscape");
    EXPECT_EQ(Plays(DailyChallengesDataManager::countCombat), 1);
}

// The extra play that a list opened the day before still offers is, after midnight, the new day's first free one.
TEST_F(DailyChallengesTest, TheExtraPlayOfferedBeforeMidnightStartsTheNewDaysFreePlay) {
    Open(12, 2);
    Play("expect shown combat/btnPlayVideoObj \n clock 2026-03-11T00:00:30 \n network off");
    // The old video button is tapped on the new day, yet the battle starts without a video to
    // watch. The count ends at 1; adding to the old day's 2 would give 3.
    Play("tap combat/btnPlayVideoObj \n until scene GameLanscape 10");
    EXPECT_EQ(Plays(DailyChallengesDataManager::countCombat), 1);
    EXPECT_EQ(Saved().GetInt("watch_video_confirm"), 0) << "a free play brings no advantage";
}

// A list left open over midnight shows the new day's plays as the day begins, where the day's were all taken.
TEST_F(DailyChallengesTest, AListLeftOpenOverMidnightOffersTheNewDaysPlays) {
    // One entry is locked and the other is down to its video, so both states must turn back into
    // free plays without a tap or a reopening.
    Open(12, 3, 2);
    Play("expect shown combat/btnLockObj \n expect shown survival/btnPlayVideoObj \n clock 2026-03-11T00:00:00");
    Play(R"(wait 2
            expect shown combat/btnPlayObj
            expect text combat/btnPlayObj/tvCount == "Play 2/2"
            expect shown survival/btnPlayObj
            expect hidden survival/btnPlayVideoObj)");
}

TEST_F(DailyChallengesTest, AFreePlayNeedsTheFourthLevelAndStartsTheBattleCounted) {
    Open(3, 0);
    // The refused tap must not use up a play, hence the count of 0 after the notice.
    Play(
        "tap combat/btnPlayObj\nuntil popup PopupNotification\n"
        "expect text PopupNotification/content has \"level 4\"\ntap buttonComfirm\nwait 1");
    EXPECT_EQ(Plays(DailyChallengesDataManager::countCombat), 0);

    // Level 4 itself is enough. Combat is seeded with 1 but survival with 0, so the 1 read below
    // comes from this play.
    Open(4, 1);
    Play("network off\ntap survival/btnPlayObj\nuntil scene GameLanscape");
    EXPECT_EQ(Plays(DailyChallengesDataManager::countSurvival), 1);
    EXPECT_EQ(GlobalSetting::Instance().STATUS, PLAYER_STATUS::PLAYING_DAILY_SURVIVAL);
    EXPECT_EQ(GlobalSetting::Instance().MODE, PLAY_MODE::PVE);
    EXPECT_TRUE(DailyChallengesDataManager::Instance().ChallengeLevel.has_value());
    EXPECT_EQ(Saved().GetInt("watch_video_confirm"), 0) << "a free play brings no advantage";
}

TEST_F(DailyChallengesTest, TheVideoPlayNeedsTheFifthLevelAndBringsTheAdvantage) {
    // Level 4 is enough for a free play but not for the extra one.
    Open(4, 2);
    Play(
        "tap combat/btnPlayVideoObj\nuntil popup PopupNotification\n"
        "expect text PopupNotification/content has \"extra play\"\ntap buttonComfirm\nwait 1");

    Open(5, 2);
    // Closing the video early brings a notice and no battle. The notice has to be confirmed before
    // the second try, which watches to the end and moves the count from 2 to 3.
    Play("tap combat/btnPlayVideoObj\nwait 1\npress btnCloseAd\nuntil popup PopupNotification");
    EXPECT_EQ(Plays(DailyChallengesDataManager::countCombat), 2) << "a video cut short counts nothing";
    Play(
        "tap buttonComfirm\nwait 1\ntap combat/btnPlayVideoObj\nwait 4\npress btnContinue\n"
        "until scene GameLanscape");
    EXPECT_EQ(Plays(DailyChallengesDataManager::countCombat), 3);
    EXPECT_EQ(GlobalSetting::Instance().STATUS, PLAYER_STATUS::PLAYING_DAILY_COMBAT);
    Play("journal\nexpect entries has {\"name\": \"ads_rewarded_complete\", \"data\": {\"location\": \"DCCombat\"}}");
    EXPECT_THAT(Saved().GetString("sync_progress_data"), testing::HasSubstr("COUNT_TIMES_COMBAT"));
}

}  // namespace
}  // namespace game
