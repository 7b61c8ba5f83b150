/*
 * Runs the schedule of limited offers on a small screen that holds just the pack strip, and checks
 * which packs are offered, when their windows end and whether a popup opens by itself. A pack's
 * flag marks it as taken, the flag with _TIME added holds the end of its window, and CURRENT_PACK
 * names the skin pack whose turn it is. A test sets these keys, calls OpenScreen and reads keys,
 * buttons and popups back. New windows are measured from the moment that OpenScreen notes in
 * opened.
 */
#include "foundation/GlobalSetting.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/saving/Saved.h"
#include "home/story/ChapterData.h"
#include "shop/offers/LimitedOfferSchedule.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::array kSkinPacks{"FIRE_PACK", "STONE_PACK", "LEAF_PACK", "DIAMOND_PACK"};

// The pack strip on a screen of its own, opened as the home screen opens it.
class OfferSchedule : public GameTest {
protected:
    OfferSchedule() {
        // The scene names this layout and the layout includes the strip, so both files must be
        // written before OpenScreen loads the scene.
        files.Write("Layouts/test/OfferHost.xml",
                    R"(<Canvas><Include layout="shop/OfferButtons" name="offers"/></Canvas>)");
        files.Write(
            "Templates/scenes/Offers.json",
            R"({"extends": "scenes/Common", "children": [{"components": {"Layout": {"file": "test/OfferHost"}}}]})");
    }

    // Starts the game on the first call alone, so later calls are returns to the screen within the
    // same run. A test that has to prepare a running game calls Start itself and must then set
    // started_, or the game would be started a second time here.
    LimitedOfferSchedule& OpenScreen(GAMESCREEN screen = GAMESCREEN::HOME) {
        if (!started_) Start();
        started_ = true;
        // Popups left from the previous opening are cleared, so those counted afterwards belong to
        // this one.
        PopupManager::Instance().CloseAllPopup();
        play.Wait(1);
        LoadScene("Offers");
        play.Step(2);
        // The screen must be set before Open, because the schedule opens a popup by itself on the
        // home screen but not on the chapter screen.
        GlobalSetting::Instance().SetSCREEN(screen);
        LimitedOfferSchedule& schedule = *World::Current().Find<LimitedOfferSchedule>();
        // No step runs between this reading and Open, which is why the tests can compare a
        // window's end with opened + 72h exactly.
        opened = Now();
        schedule.Open();
        play.Step();
        return schedule;
    }

    // Meant for a flag whose saved end can be read, since the parsed value is dereferenced. Where
    // no window is expected, the tests ask HasKey instead.
    DateTime EndOf(std::string_view flag) { return *ParseDateTime(Saved().GetString(std::string(flag) + "_TIME")); }
    void SetEnd(std::string_view flag, DateTime end) {
        Saved().SetString(std::string(flag) + "_TIME", FormatDateTime(end));
    }
    // The base for the ends that tests save relative to the game's clock: Today() + 3s is about to
    // run out, Today() - 7h is past the six hours of rest.
    static DateTime Today() { return *ParseDateTime("2026-01-05T10:00:00"); }

    // Opens the way to the skin packs, which are not drawn before this win. It is called once the
    // game is started and before the screen is opened.
    void WinLevelFour() {
        ChapterData::Instance().SelectedChapter = 1;
        ChapterData::Instance().Set(4, STORYMODE::NORMAL);
    }

    bool started_ = false;
    DateTime opened;
};

TEST_F(OfferSchedule, AFirstVisitOpensBothWindowsAndOneOfferPopupOnceARun) {
    LimitedOfferSchedule& schedule = OpenScreen();
    EXPECT_EQ(EndOf("BOUGHT_PACK_1"), opened + 72h);
    EXPECT_EQ(EndOf("BOUGHT_PACK_2"), opened + 72h);
    EXPECT_THAT(schedule.CurrentPacks(), ElementsAre("BOUGHT_PACK_1", "BOUGHT_PACK_2"));
    EXPECT_TRUE(Saved().GetString("CURRENT_PACK").empty()) << "no skin pack before the fourth level is won";
    // The countdown reads days, hours, minutes and seconds: 72 hours are 3 days, so just after
    // opening it shows 02:23:59:59.
    Play(R"(wait 1
            expect text strenghPackTime has "02:23:59:59"
            expect text starterPackTime has "Starter Pack"
            expect shown packLayout
            expect hidden firePackButton)");
    const std::vector<std::string> popups = play.Popups();
    ASSERT_EQ(popups.size(), 1u);
    // Either pack may be picked for the popup, so the test accepts both names but insists on a
    // single one.
    EXPECT_THAT(popups[0], testing::AnyOf("PopupLimitedPack", "PopupLimitedStarterPack"));

    OpenScreen();
    EXPECT_TRUE(play.Popups().empty()) << "one offer popup a run";
    Play("restart");
    OpenScreen();
    EXPECT_EQ(play.Popups().size(), 1u);
}

// A window that ended within six hours stays closed; one that ended longer ago, or cannot be read, opens anew.
TEST_F(OfferSchedule, AnEndedWindowRestsSixHoursBeforeTheNextOne) {
    struct Case {
        const char* saved;
        bool shown;
    };
    // Seen from 10:00, the first window ended two hours ago and still rests, the second ended
    // seven hours ago and opens anew, and the third has no readable end.
    for (const Case& window :
         {Case{"2026-01-05T08:00:00", false}, Case{"2026-01-05T03:00:00", true}, Case{"soon", true}}) {
        Saved().SetString("BOUGHT_PACK_1_TIME", window.saved);
        OpenScreen();
        EXPECT_EQ(play.IsShown("infinityPackButton"), window.shown) << window.saved;
        // A resting window must keep its old end. Were it written again at each visit, the six
        // hours would never run out.
        const DateTime end = window.shown ? opened + 72h : *ParseDateTime(window.saved);
        EXPECT_EQ(EndOf("BOUGHT_PACK_1"), end) << window.saved;
    }
}

TEST_F(OfferSchedule, ATakenPackIsNeverOfferedAgainAndTheStripClosesWithoutOffers) {
    Saved().SetInt("BOUGHT_PACK_1", 1);
    Saved().SetInt("BOUGHT_PACK_2", 1);
    LimitedOfferSchedule& schedule = OpenScreen();
    // A taken pack is not even given a window, so its time key stays absent.
    EXPECT_FALSE(Saved().HasKey("BOUGHT_PACK_1_TIME"));
    EXPECT_TRUE(schedule.CurrentPacks().empty());
    EXPECT_TRUE(play.Popups().empty());
    Play("expect hidden packLayout");
}

TEST_F(OfferSchedule, TheStrengthButtonHidesAtTheTickAfterItsWindowEnds) {
    // Waiting four seconds crosses this end while the screen stays open, so the button has to go
    // at a tick and not at the next visit. The starter pack's window is still running and keeps
    // its button.
    SetEnd("BOUGHT_PACK_1", Today() + 3s);
    OpenScreen(GAMESCREEN::CHAPTER);
    EXPECT_TRUE(play.Popups().empty()) << "only the home screen opens an offer by itself";
    Play(
        "expect shown infinityPackButton \n wait 4 \n expect hidden infinityPackButton \n expect shown "
        "starterPackButton");
}

TEST_F(OfferSchedule, NoOfferOpensByItselfAfterATournament) {
    Start();
    started_ = true;
    // The status has to be in place before the screen opens, which is why this test starts the
    // game by hand.
    GlobalSetting::Instance().SetStatus(PLAYER_STATUS::PLAYING_TOURNAMENT);
    OpenScreen();
    EXPECT_TRUE(play.Popups().empty());
    EXPECT_FALSE(GlobalSetting::Instance().PackDisplay);
}

TEST_F(OfferSchedule, OneSkinPackRotatesAmongThoseNotTaken) {
    Start();
    started_ = true;
    WinLevelFour();
    OpenScreen();
    // The pack is drawn at random, so its name is read back instead of being fixed here.
    const std::string first = Saved().GetString("CURRENT_PACK");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(EndOf(first), opened + 72h);
    EXPECT_EQ(play.Popups().size(), 1u);

    // Taken, it hands the offer to another, whose button shows from the next opening.
    Saved().SetInt(first, 1);
    OpenScreen();
    const std::string second = Saved().GetString("CURRENT_PACK");
    EXPECT_NE(second, first);
    EXPECT_EQ(EndOf(second), opened + 72h);
    for (const char* button : {"firePackButton", "stonePackButton", "leafPackButton", "diamondPackButton"}) {
        EXPECT_FALSE(play.IsShown(button)) << button;
    }

    // With all four taken there is nothing left to draw, and the name must be cleared, not left at
    // the last pack.
    for (const char* flag : kSkinPacks) Saved().SetInt(flag, 1);
    OpenScreen();
    EXPECT_EQ(Saved().GetString("CURRENT_PACK"), "");
}

TEST_F(OfferSchedule, AKeptNameOfNoSkinPackIsDrawnAgain) {
    Start();
    started_ = true;
    WinLevelFour();
    Saved().SetString("CURRENT_PACK", "GOLD_PACK");
    OpenScreen();
    const std::string drawn = Saved().GetString("CURRENT_PACK");
    EXPECT_TRUE(std::ranges::any_of(kSkinPacks, [&](const char* flag) { return drawn == flag; })) << drawn;
}

// When the skin pack's window is renewed, the next opening's pack is drawn at once and may have no window yet; the
// button shown still counts down to its own end, and the other countdowns go on.
TEST_F(OfferSchedule, TheRenewedSkinPackCountsDownToItsOwnEnd) {
    Start();
    started_ = true;
    WinLevelFour();
    Saved().SetString("CURRENT_PACK", "LEAF_PACK");
    // Seven hours exceed the rest of six, so this opening renews the leaf pack's window.
    SetEnd("LEAF_PACK", Today() - 7h);
    // With fire and stone taken, the leaf and diamond packs are the two that can still be drawn.
    Saved().SetInt("FIRE_PACK", 1);
    Saved().SetInt("STONE_PACK", 1);
    OpenScreen(GAMESCREEN::CHAPTER);
    EXPECT_EQ(EndOf("LEAF_PACK"), opened + 72h);
    ASSERT_EQ(Saved().GetString("CURRENT_PACK"), "DIAMOND_PACK") << "the seed draws the other pack";
    EXPECT_FALSE(Saved().HasKey("DIAMOND_PACK_TIME"));
    // Two seconds into 72 hours. The leaf pack's label must follow its own key although
    // CURRENT_PACK already names the diamond pack, which has no end to count down to.
    Play(R"(wait 2
            expect text leafPackTime has "02:23:59:58"
            expect text starterPackTime has "02:23:59:58")");
}

}  // namespace
}  // namespace game
