/*
 * Opens the home scene as if coming from a given mode and checks which popups meet the player
 * there. The mode is planted in the global settings after the start and before the scene opens,
 * and arriving home sets it back to NONE. Saved keys and a remote value keep chance popups away,
 * so the list of open popups can be compared exactly.
 */
#include "foundation/GlobalSetting.h"
#include "online/pvp/PvpLevelData.h"
#include "support/GameTest.h"

namespace game {
namespace {

using enum PLAYER_STATUS;

// The ways between the home screen and the PvP modes.
class PvpAtHomeTest : public GameTest {
protected:
    PvpAtHomeTest() {
        // IS_FIRST_TIME marks the first challenger as met, and the request rate of 0 rules out
        // later ones, so no PopupChallenges mixes into the lists.
        Play("set highest_level 12 \n set FIRST_TIME_VISITING_HOME 1 \n set IS_FIRST_TIME \"TRUE\"");
        Play("remote challenge_request_rate 0");
    }

    void ComeHome(PLAYER_STATUS from) {
        Start();
        GlobalSetting::Instance().PackDisplay = true;  // the run's offer popup has been seen, so none stands in the way
        GlobalSetting::Instance().STATUS = from;
        GlobalSetting::Instance().MODE = PLAY_MODE::PVP;
        Play("open HomeLanscape \n wait 1");
    }
};

TEST_F(PvpAtHomeTest, ABattleOfTheLobbyOrTheTournamentLeadsBackToIt) {
    const struct {
        PLAYER_STATUS from;
        std::vector<std::string> popups;
    } cases[]{
        {PLAYING_CONQUER, {"PopupPvPLobby"}},  // without the loading pause
        {PLAYING_TOURNAMENT, {"PopupTournament"}},
        {PLAYING_PVP, {}},
    };
    for (const auto& visit : cases) {
        ComeHome(visit.from);
        EXPECT_EQ(play.Popups(), visit.popups) << EnumName(visit.from);
        EXPECT_EQ(GlobalSetting::Instance().STATUS, NONE);
    }
}

TEST_F(PvpAtHomeTest, TheQuickMatchButtonFindsAnOpponent) {
    ComeHome(NONE);
    // The journal is taken last, so that it holds the click checked below.
    Play("press btnPvp \n until popup PopupLoading \n until popup PopupConfirm 5 \n journal");
    EXPECT_EQ(GlobalSetting::Instance().STATUS, PLAYING_PVP);
    Play("expect entries has {\"name\": \"btn_click\", \"data\": {\"location\": \"pvp\"}}");
}

TEST_F(PvpAtHomeTest, TheFirstVisitAfterPvpOpensMeetsAChallenger) {
    Play("set IS_FIRST_TIME null");
    ComeHome(NONE);
    EXPECT_EQ(play.Popups(), std::vector<std::string>{"PopupChallenges"});
    Play("press PopupChallenges/btnClose \n wait 1");
    // The first visit has left its mark in the saved keys and the rate is still 0, so this second
    // start meets no popup.
    ComeHome(NONE);
    EXPECT_TRUE(play.Popups().empty());
}

}  // namespace
}  // namespace game
