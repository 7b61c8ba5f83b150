#include "engine/storage/Settings.h"
#include "foundation/GlobalSetting.h"
#include "foundation/player/PlayerData.h"
#include "online/pvp/PvpLevelData.h"
#include "online/pvp/QuickMatch.h"
#include "support/GameTest.h"

namespace game {
namespace {

using enum PLAYER_STATUS;

// The PvP screens on a player who has passed the unlock level, on 2026-01-05 at 10:00.
class PvpModesTest : public GameTest {
protected:
    PvpModesTest() { Play("set highest_level 12"); }

    static PvpLevelData& Pvp() { return PvpLevelData::Instance(); }
    static PLAYER_STATUS Status() { return GlobalSetting::Instance().STATUS; }
    std::string Text(std::string_view widget) { return play.Widget(widget).text; }
    std::string SavedText(std::string_view key) { return Saved().GetString(key); }
};

TEST_F(PvpModesTest, TenQuickMatchesADayAndTheCountStartsAgainAtTheFirstPopupOfANewDay) {
    Play("set pvp_daily_time 9 \n set pvp_daily_reset \"2026-01-05T23:59:59\"");
    Start();
    Play("open PopupConfirm \n press playPvpButton \n until scene GameLanscape");
    EXPECT_EQ(Saved().GetInt(QuickMatchQuota::kCountKey), 10);
    EXPECT_EQ(Status(), PLAYING_PVP);

    Start();
    Play("open PopupConfirm \n press playPvpButton \n until popup PopupNotification");
    EXPECT_EQ(Text("PopupNotification/content"), "That's all for today. Come back tomorrow!");
    EXPECT_TRUE(play.HasPopup("PopupConfirm"));
    EXPECT_EQ(Saved().GetInt(QuickMatchQuota::kCountKey), 10);

    // The new day alone changes nothing; the first popup of it does, even if it is closed without a match.
    Play("press buttonComfirm \n press btnClose \n clock 2026-01-06T08:00:00 \n wait 1");
    EXPECT_EQ(Saved().GetInt(QuickMatchQuota::kCountKey), 10);
    Play("open PopupConfirm \n wait 1 \n press btnClose");
    EXPECT_EQ(Saved().GetInt(QuickMatchQuota::kCountKey), 0);
    EXPECT_EQ(SavedText(QuickMatchQuota::kResetKey), "2026-01-06T23:59:59");
}

// A match taken after midnight from a popup opened before it is the new day's: with the old day's ten used it is
// played, and with nine it leaves the new day nine more.
TEST_F(PvpModesTest, AQuickMatchTakenAfterMidnightCountsForTheNewDay) {
    for (const int used : {10, 9}) {
        SCOPED_TRACE(used);
        Play(fmt::format("set pvp_daily_time {} \n set pvp_daily_reset \"2026-01-05T23:59:59\"", used));
        Start();
        Play("clock 2026-01-05T23:58:00 \n open PopupConfirm \n wait 1 \n clock 2026-01-06T00:00:30");
        Play("tap playPvpButton \n until scene GameLanscape");
        EXPECT_EQ(Saved().GetInt(QuickMatchQuota::kCountKey), 1);
        EXPECT_EQ(SavedText(QuickMatchQuota::kResetKey), "2026-01-06T23:59:59");
        Play("clock 2026-01-05T10:00:00");
    }
}

TEST_F(PvpModesTest, ClosingAQuickMatchDropsTheOpponentAndAnyBoughtAdvantage) {
    Play("set watch_video_confirm 1");
    Start();
    Play("open PopupConfirm \n wait 1");
    EXPECT_EQ(Saved().GetInt("watch_video_confirm", -1), 0);
    EXPECT_EQ(Text("tvMapID"), Pvp().pvpOpponentData->Name);
    EXPECT_FALSE(play.IsShown("buttonUpgradeObj"));
    Play("press btnClose \n wait 1");
    EXPECT_EQ(Status(), NONE);
    EXPECT_FALSE(Pvp().pvpOpponentData || Pvp().pvpLevelData);
    EXPECT_TRUE(Pvp().pvpGameRewardsList.empty());
}

TEST_F(PvpModesTest, ThePvpButtonAsksForTheNetworkAndTheUnlockLevelEveryTime) {
    Start();
    const struct {
        const char* network;
        int highestLevel;
        const char* notice;
    } refusals[]{
        {"off", 12, "This needs a network connection. Check yours and try again."},
        {"on", 4, "Clear story level 5 to unlock this."},
    };
    for (const auto& refusal : refusals) {
        Play(fmt::format("network {}", refusal.network));
        PlayerData::Instance().SetHighestLevel(refusal.highestLevel);
        FindQuickMatch();
        Play("until popup PopupNotification");
        EXPECT_EQ(Text("PopupNotification/content"), refusal.notice) << refusal.highestLevel;
        Play("press buttonComfirm \n wait 1");
    }

    PlayerData::Instance().SetHighestLevel(12);
    FindQuickMatch();
    EXPECT_TRUE(play.HasPopup("PopupLoading"));
    EXPECT_EQ(Status(), PLAYING_PVP);
    EXPECT_EQ(Pvp().pvpGameRewardsList, Pvp().conquerWinRewardsList);
    Play("until popup PopupConfirm 3");

    // Another opponent costs no match and keeps the play context; the checks come again.
    Play("network off \n press findPlayerButton \n until popup PopupNotification");
    EXPECT_EQ(Status(), PLAYING_PVP);
    Play("press buttonComfirm \n network on");
    FindQuickMatch();
    Play("until popup PopupConfirm 3");
    EXPECT_EQ(Saved().GetInt(QuickMatchQuota::kCountKey), 0);
}

}  // namespace
}  // namespace game
