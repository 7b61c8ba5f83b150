/*
 * Opens the cheat panel on a known wallet, enters numbers and checks what reaches PlayerData and
 * the save. The fixture seeds the save, starts the game and opens the popup by script; Enter then
 * fills the shared input field and taps one of the buttons that read it. Expected totals build on
 * the seeded 700 gold, 30 gems and 4 shards.
 */
#include "engine/ui/Widgets.h"
#include "foundation/player/PlayerData.h"
#include "shop/cheats/PopupCheat.h"
#include "support/GameTest.h"

namespace game {
namespace {

class CheatPanelTest : public GameTest {
protected:
    void Open() {
        Saved().SetInt("key_gold", 700);
        Saved().SetInt("key_gem", 30);
        Saved().SetInt("key_shard", 4);
        Start();
        Play("open PopupCheat\nwait 1");
    }

    // Fills the number field and taps that button.
    void Enter(std::string_view text, std::string_view button) {
        // The text is set on the widget directly, so even input such as "ten" reaches the button's
        // own check.
        PopupCheat::Instance().Get<TextField>("inputField").SetText(std::string(text));
        Play(fmt::format("tap {}\nwait 1", button));
    }
};

TEST_F(CheatPanelTest, ALevelJumpMarksEveryEarlierLevelWonAndBringsFunds) {
    Saved().SetInt("PASS_LEVEL_1_2", 7);
    Open();
    Play("tap inputField\ntype 5\ntap btnLevel\nwait 1");
    // Levels are kept from 0, so typing 5 gives 4. Levels 0 to 3 get a key for each of three
    // difficulties, and level 4, not yet won, gets none.
    EXPECT_EQ(PlayerData::Instance().HighestLevel(), 4);
    for (int level = 0; level <= 4; ++level) {
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            const std::string key = fmt::format("PASS_LEVEL_{}_{}", level, difficulty);
            EXPECT_EQ(Saved().HasKey(key), level < 4) << key;
        }
    }
    EXPECT_EQ(Saved().GetInt("PASS_LEVEL_1_2"), 7) << "a present key is kept";
    // The jump adds 100'000 to the seeded 700 gold, and as much to the 30 gems.
    EXPECT_EQ(PlayerData::Instance().Gold(), 100'700);
    EXPECT_EQ(PlayerData::Instance().Gem(), 100'030);
    EXPECT_EQ(Saved().GetInt("unlockTut2"), 1);
    EXPECT_EQ(Saved().GetInt("FIRST_TIME_OPEN"), 1);
    EXPECT_TRUE(play.Popups().empty());
}

// The chapter map opens the level jumped to, beyond the chapter that the story had reached.
TEST_F(CheatPanelTest, TheChapterMapOpensTheLevelJumpedTo) {
    Saved().SetInt("highest_level", 2);
    Open();
    Play(R"(tap inputField
            type 15
            tap btnLevel
            wait 1
            open ChapterSelect
            press btnNext
            press level15/button
            until popup PopupConfirmChapter 5)");
}

TEST_F(CheatPanelTest, ARefusedNumberSaysSoKeepsThePanelAndChangesNothingElse) {
    Saved().SetInt("highest_level", 6);
    Open();
    // Not a number, zero and a negative are refused by both level buttons. Each of the three level
    // jumps still pays 100'000 gold, which makes the 300'700 below.
    for (const char* input : {"ten", "0", "-3"}) {
        Enter(input, "btnLevel");
        Play(R"(expect text inputField == "Integer pls!")");
        Enter(input, "btnEndlessLevel");
    }
    EXPECT_EQ(PlayerData::Instance().HighestLevel(), 6);
    EXPECT_EQ(PlayerData::Instance().HighestEndlessLevel(), 0);
    EXPECT_EQ(PlayerData::Instance().Gold(), 300'700) << "the level jump's funds come all the same";
    EXPECT_FALSE(Saved().HasKey("PASS_LEVEL_0_0"));
    EXPECT_EQ(play.Popups().size(), 1u);

    // 300'030 less 300'031 would be -1, so the whole change is refused; the wallet is not cut to
    // 0.
    Enter("-300031", "btnGem");
    EXPECT_EQ(PlayerData::Instance().Gem(), 300'030) << "no wallet goes below nothing";
    // The gold button also pays shards, so a refused sum must leave both alone: the shards stay at
    // the seeded 4.
    Enter("999999999", "btnGold");
    EXPECT_EQ(PlayerData::Instance().Gold(), 300'700) << "nor above the most it holds";
    EXPECT_EQ(PlayerData::Instance().Shard(), 4);
}

TEST_F(CheatPanelTest, TheWalletAndTheEndlessLevelTakeTheNumber) {
    Open();
    Enter("50", "btnGold");
    EXPECT_EQ(PlayerData::Instance().Gold(), 750);
    EXPECT_EQ(PlayerData::Instance().Shard(), 54);
    // The panel is opened again before each further entry here, whereas after a refused number it
    // is still open.
    Play("open PopupCheat\nwait 1");
    // Taking exactly the 30 gems held is allowed: the lower bound is 0 itself.
    Enter("-30", "btnGem");
    EXPECT_EQ(PlayerData::Instance().Gem(), 0);
    Play("open PopupCheat\nwait 1");
    Enter("12", "btnEndlessLevel");
    EXPECT_EQ(PlayerData::Instance().HighestEndlessLevel(), 11);
}

TEST_F(CheatPanelTest, TheSpeedButtonNamesWhatItSwitchesTo) {
    Saved().SetInt("pvp_daily_time", 3);
    Open();
    // The PvP reset leaves the panel open, as btnSpeed is tapped straight after it. The new label
    // is read from a panel opened afresh.
    Play(R"(expect text btnSpeed == "X2Speed"
            tap btnResetPvp
            expect key pvp_daily_time == 0
            tap btnSpeed
            wait 1
            open PopupCheat
            wait 1
            expect text btnSpeed == "NormalSpeed")");
    EXPECT_TRUE(PlayerData::Instance().x2Speed);
}

TEST_F(CheatPanelTest, ANewDayBringsTheDailyGiftAndMovesTheCalendarOn) {
    Saved().SetInt("daily_gift", 3);
    Saved().SetInt("take_daily", 0);
    Saved().SetInt("last_daily_gift", 5);  // today's gift is taken
    Open();
    // Without this check the last expectation could pass even if the button did nothing.
    ASSERT_FALSE(PlayerData::Instance().CanTakeDailyGift());
    // Read after Start and compared with itself, so the test does not depend on where the calendar
    // stands.
    const int day7 = Saved().GetInt("day7");
    Play(R"(expect text btnDay == "Day 3"
            tap btnDay)");
    EXPECT_EQ(Saved().GetInt("daily_gift"), 4);
    EXPECT_EQ(Saved().GetInt("day7"), day7 - 1);
    EXPECT_TRUE(PlayerData::Instance().CanTakeDailyGift());
}

}  // namespace
}  // namespace game
