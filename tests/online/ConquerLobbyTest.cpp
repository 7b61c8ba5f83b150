#include "battle/GameManager.h"
#include "engine/storage/Settings.h"
#include "foundation/GlobalSetting.h"
#include "online/pvp/PvpLevelData.h"
#include "support/GameTest.h"

namespace game {
namespace {

constexpr int kCards = 4;

class ConquerLobbyTest : public GameTest {
protected:
    ConquerLobbyTest() { Play("set highest_level 12"); }

    // Opens the lobby and waits until every card has come up.
    void Open() { Play("open PopupPvPLobby \n wait 4"); }
    void Close() { Play("press PopupPvPLobby/btnClose \n wait 1"); }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int card = 0; card < kCards; ++card)
            names.push_back(play.Widget(fmt::format("PlayerItemPvP{}/button/rectContains/opponentName", card)).text);
        return names;
    }

    std::vector<std::string> Kept() {
        std::vector<std::string> kept;
        for (int id = 1; id <= kCards; ++id) kept.push_back(Saved().GetString(fmt::format("conquer_player_{}", id)));
        return kept;
    }
};

TEST_F(ConquerLobbyTest, TheOpponentsStayUntilARefreshWhichIsFreeAfterTwelveHours) {
    Start();
    Open();
    const std::vector<std::string> first = Names();
    EXPECT_EQ(Saved().GetString("KEY_LAST_RESET").substr(0, 16), "2026-01-05T10:00");
    EXPECT_TRUE(play.IsShown("btnWatch"));
    EXPECT_FALSE(play.IsShown("btnReset"));
    Close();

    Play("clock 2026-01-05T21:59:50");
    Open();
    EXPECT_EQ(Names(), first);
    EXPECT_TRUE(play.IsShown("btnWatch"));
    Play("wait 15");
    EXPECT_TRUE(play.IsShown("btnReset"));
    EXPECT_EQ(play.Widget("tvTimeRemain").text, "");

    // The new set is kept with its time at the tap, so leaving at once loses nothing.
    const std::vector<std::string> before = Kept();
    Play("tap btnReset");
    const std::vector<std::string> after = Kept();
    for (int card = 0; card < kCards; ++card) EXPECT_NE(after[card], before[card]) << card;
    EXPECT_EQ(Saved().GetString("KEY_LAST_RESET").substr(0, 13), "2026-01-05T22");
    Play("wait 0.1");
    Close();
    Open();
    EXPECT_EQ(Kept(), after);
    EXPECT_NE(Names(), first);
}

TEST_F(ConquerLobbyTest, AnUnreadableTimeOrOpponentIsMadeAfresh) {
    Play("set KEY_LAST_RESET \"yesterday\" \n set conquer_player_2 \"{not json\"");
    Start();
    Open();
    EXPECT_EQ(Saved().GetString("KEY_LAST_RESET").substr(0, 16), "2026-01-05T10:00");
    for (const std::string& kept : Kept()) EXPECT_EQ(kept.front(), '{');
    EXPECT_TRUE(play.IsShown("btnWatch"));

    // A kept time with one unreadable card: that card alone gets a new opponent.
    Close();
    const std::vector<std::string> kept = Kept();
    Saved().SetString("conquer_player_2", "{\"Name\": 3}");
    Open();
    EXPECT_EQ(Kept()[0], kept[0]);
    EXPECT_NE(Kept()[1], "{\"Name\": 3}");
}

TEST_F(ConquerLobbyTest, ABeatenOpponentRaisesTheWhiteFlagAndCannotBeChosen) {
    Start();
    Open();
    Play("tap PlayerItemPvP1/button \n until popup PopupConfirm \n wait 1");
    PvpLevelData& pvp = PvpLevelData::Instance();
    EXPECT_EQ(pvp.opponentId, 2);
    EXPECT_EQ(GlobalSetting::Instance().STATUS, PLAYER_STATUS::PLAYING_CONQUER);
    EXPECT_TRUE(play.IsShown("conquerButton"));
    EXPECT_FALSE(play.IsShown("playPvpButton"));

    // What the end of a won battle does.
    pvp.SetDefeatedCurrentOpponent();
    Play("press PopupConfirm/btnClose \n wait 2");
    EXPECT_FALSE(pvp.pvpOpponentData);
    Close();
    Open();
    EXPECT_TRUE(play.IsShown("PlayerItemPvP1/whiteFlag"));
    EXPECT_FALSE(play.IsShown("PlayerItemPvP0/whiteFlag"));
    EXPECT_FALSE(play.CanTap("PlayerItemPvP1/button"));

    Play("network off \n tap PlayerItemPvP0/button \n until popup PopupNotification");
    EXPECT_FALSE(play.HasPopup("PopupConfirm"));
}

// A battle won against a kept opponent beats it for good in the frame of the win, so a game closed before the end
// popup still finds the white flag at the next start.
TEST_F(ConquerLobbyTest, AnOpponentBeatenIsKeptByAGameClosedBeforeTheEndPopup) {
    Start();
    Open();
    Play(
        "tap PlayerItemPvP1/button \n until popup PopupConfirm \n wait 1 \n tap conquerButton \n until scene "
        "GameLanscape 30 \n wait 2");
    GameManager::Instance().Win();
    Play("wait 1");
    EXPECT_FALSE(play.HasPopup("PopupEndgameLandscape"));

    Start();
    Open();
    EXPECT_TRUE(play.IsShown("PlayerItemPvP1/whiteFlag"));
    EXPECT_FALSE(play.IsShown("PlayerItemPvP0/whiteFlag"));
}

}  // namespace
}  // namespace game
