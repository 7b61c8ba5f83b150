/*
 * Drives the limited-offer popups with scripted taps and waits, and checks how they close, what
 * their countdown shows and what a taken offer pays. The countdown's end comes from a saved key,
 * so a test that needs one writes it before it opens the popup.
 */
#include "foundation/player/PlayerData.h"
#include "support/GameTest.h"

namespace game {
namespace {

class OfferPopups : public GameTest {
protected:
    OfferPopups() { Start(); }
};

TEST_F(OfferPopups, TheStrengthOfferHoldsItsCloseButtonBackAndIgnoresTheOverlay) {
    // Three seconds let one run see both ends: the label starts at 3 and, about five seconds after
    // opening, has stopped at zero instead of going below it.
    Saved().SetString("BOUGHT_PACK_1_TIME", FormatDateTime(Now() + std::chrono::seconds(3)));
    Play(R"(open PopupLimitedPack
            wait 0.5
            expect hidden PopupLimitedPack/btnClose
            expect text timeLeft == "Ends in 00:00:00:03"
            tap 40 40
            wait 1.5
            expect shown PopupLimitedPack/btnClose
            wait 3
            expect text timeLeft == "Ends in 00:00:00:00"
            tap PopupLimitedPack/btnClose
            wait 1)");
    EXPECT_TRUE(play.Popups().empty());
}

TEST_F(OfferPopups, AnUnreadableEndHidesOnlyTheCountdown) {
    Saved().SetString("BOUGHT_PACK_2_TIME", "tomorrow");
    Play(R"(open PopupLimitedStarterPack
            wait 0.5
            expect hidden timeBox
            tap btnTake
            until popup PopupPackTaken
            expect key BOUGHT_PACK_2 == 1
            wait 3)");
    EXPECT_EQ(PlayerData::Instance().Gem(), 300);
    // The offer popup must be gone by now, leaving just the popup that names the pack.
    EXPECT_THAT(play.Popups(), testing::ElementsAre("PopupPackTaken"));
}

TEST_F(OfferPopups, ASkinOfferClosesByItsOverlay) {
    Play("open PopupFirePack \n wait 0.5 \n tap 40 40 \n wait 1");
    EXPECT_TRUE(play.Popups().empty());
}

}  // namespace
}  // namespace game
