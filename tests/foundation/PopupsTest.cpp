#include "battle_ui/rewards/GameReward.h"
#include "foundation/Catalogue.h"
#include "foundation/GlobalSetting.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/PopupLanguage.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/popups/PopupSettings.h"
#include "support/GameTest.h"

namespace game {
namespace {

class PopupsTest : public GameTest {
protected:
    // The class names of the open popups, lowest first.
    std::vector<std::string> OpenPopups() { return Play("state")["popups"].get<std::vector<std::string>>(); }
};

TEST_F(PopupsTest, PopupsStackAndCloseFromTheTopWhileGameTimeStandsStill) {
    Start();
    SetTimeScale(0);
    Play("open PopupSettings \n wait 0.5 \n open PopupLanguage \n wait 0.5");
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"PopupSettings", "PopupLanguage"}));

    Play("tap PopupLanguage/btnClose \n wait 1");
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"PopupSettings"}));
    EXPECT_TRUE(PopupManager::Instance().hasPopupShowing);

    Play("tap PopupSettings/btnClose \n wait 1");
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_FALSE(PopupManager::Instance().hasPopupShowing);
    EXPECT_EQ(TimeScale(), 0);
}

TEST_F(PopupsTest, AnUnshownPopupTakesNoTapsAndAHidingOneIsMadeAfresh) {
    Start();
    PopupSettings& unshown = PopupSettings::Instance();
    Play("wait 0.5");
    EXPECT_FALSE(PopupManager::Instance().hasPopupShowing);
    EXPECT_TRUE(OpenPopups().empty());
    Play("expect hidden PopupSettings/btnClose");

    PopupManager::Instance().OnClickOverlay();  // with nothing open, the overlay does nothing
    EXPECT_FALSE(PopupManager::Instance().hasPopupShowing);

    unshown.Show();
    Play("wait 0.5");
    EXPECT_EQ(&PopupSettings::Instance(), &unshown);
    unshown.Hide();
    EXPECT_NE(&PopupSettings::Instance(), &unshown);
}

// What a closing popup's listeners see: it is off the stack already, but the overlay still counts it until they are
// done, and only then moves away or below the next popup.
TEST_F(PopupsTest, TheCloseEventAndTheCallbackStillSeeAPopupShowing) {
    Start();
    PopupManager& root = PopupManager::Instance();
    struct Seen {
        bool showing = false;
        bool stacked = true;
    };
    std::vector<std::pair<std::string, Seen>> seen;
    const auto look = [&](std::string who, const BasePopup* closing) {
        seen.emplace_back(std::move(who), Seen{root.hasPopupShowing, std::ranges::count(root.Stack(), closing) > 0});
    };
    const engine::Owner listener;
    root.EvtPopupClose.Subscribe(listener, [&](BasePopup* closing) { look("event", closing); });

    PopupSettings& settings = PopupSettings::Instance();
    settings.Show();
    Play("wait 0.5");
    settings.Hide([&] { look("callback", &settings); });
    Play("wait 1");
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& [who, what] : seen) {
        EXPECT_TRUE(what.showing) << who;
        EXPECT_FALSE(what.stacked) << who;
    }
    EXPECT_EQ(seen.front().first, "event") << "the event comes before the callback";
    EXPECT_FALSE(root.hasPopupShowing);

    // A popup opened from the callback keeps the overlay, below itself.
    PopupSettings::Instance().Show();
    Play("wait 0.5");
    PopupSettings::Instance().Hide([] { PopupLanguage::Instance().Show(); });
    Play("wait 1");
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"PopupLanguage"}));
    EXPECT_TRUE(root.hasPopupShowing);
}

Routine MarkLater(int* marks) {
    co_await Seconds(0.5f);
    ++*marks;
}

// Once the player has chosen, nothing that a popup had under way shows, grants or sets anything: a close ends it
// before the hide animation, and a choice that keeps the popup up ends it with StopSequences.
TEST_F(PopupsTest, AChoiceEndsWhatThePopupHadUnderWay) {
    Start();
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "closed" : "chosen");
        PopupSettings& popup = PopupSettings::Instance();
        popup.Show();
        Play("wait 0.5");
        int marks = 0;
        popup.StartRoutine(MarkLater(&marks));
        popup.Delay(0.5f, [&] { ++marks; });
        Tween(popup, 0.5f).Value(0, 1, [&](float) { ++marks; });
        Delay(popup.Child("btnClose"), 0.5f, [&] { ++marks; });

        bool gone = false;
        closes ? popup.Hide([&] { gone = true; }) : popup.StopSequences();
        Play("wait 1");
        EXPECT_EQ(marks, 0);
        EXPECT_EQ(gone, closes) << "the hide animation is not ended with the rest";
        if (!closes) popup.Hide();
        Play("wait 1");
    }
    EXPECT_TRUE(OpenPopups().empty());
}

// A popup takes taps while it comes in, and a choice made then ends its sequences but not its coming in.
TEST_F(PopupsTest, AChoiceWhileThePopupComesInLetsItComeIn) {
    Start();
    PopupSettings& popup = PopupSettings::Instance();
    bool shown = false;
    popup.BasePopup::Show([&] { shown = true; });
    Play("wait 0.05");
    popup.StopSequences();
    Play("wait 0.5");
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(popup.GetNode().alpha, 1);
    EXPECT_FLOAT_EQ(popup.GetNode().scale.x, 1);
}

// The close of a popup, tapped on the first frame that it shows, closes it, though the popup grows under the finger.
TEST_F(PopupsTest, ACloseTappedAsThePopupComesInClosesIt) {
    Play("set highest_level 12");
    Start();
    for (const auto& [popup, close] : {std::pair{"PopupConfirm", "btnClose"}, {"PopupDailyChallenges", "btnBack"}}) {
        The<Catalogue>().Popups().at(popup)();  // no frame passes before the tap
        Play(fmt::format("tap {}/{} \n wait 1", popup, close));
        EXPECT_TRUE(OpenPopups().empty()) << popup;
    }
}

// The reward overlay lies over every popup, and its backdrop hides the one waiting below: the ribbon is gone before the
// backdrop begins to lift off it, and the overlay is gone once the rewards are paid.
TEST_F(PopupsTest, TheRewardsRibbonIsGoneBeforeThePopupBelowShowsThrough) {
    constexpr int kLongestShowFrames = 150;
    Start();
    Play("open PopupSettings \n wait 0.5");
    const int gold = PlayerData::Instance().Gold();
    EffectUIManager::Instance().CollectRewards(GameReward::Gold(100));
    const Node& overlay = EffectUIManager::Instance().Child("collectReward");
    float darkest = 0;
    int lifting = 0;
    for (int frame = 0; frame < kLongestShowFrames && overlay.IsActive(); ++frame) {
        play.Step();
        const float backdrop = overlay.Child("overlay").alpha;
        darkest = std::max(darkest, backdrop);
        if (backdrop >= darkest) continue;
        ++lifting;
        EXPECT_EQ(overlay.Child("animCollect").alpha, 0) << "with the backdrop at " << backdrop;
    }
    EXPECT_GT(lifting, 0);
    EXPECT_FALSE(overlay.IsActive());
    EXPECT_EQ(PlayerData::Instance().Gold(), gold + 100);
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"PopupSettings"}));
}

TEST_F(PopupsTest, TheTimedToastStandsForHalfASecondOfGameTime) {
    Start();
    GlobalSetting::Instance().ShowToast("Saved");
    play.Wait(0.1);
    EXPECT_EQ(play.Widget("toast/message").text, "Saved");
    EXPECT_FALSE(play.IsShown("MessegerUI")) << "it is not the rising message";

    SetTimeScale(0);
    play.Wait(1);
    EXPECT_TRUE(play.IsShown("toast/message")) << "a pause holds it";
    SetTimeScale(1);
    play.Wait(0.5);
    EXPECT_FALSE(play.IsShown("toast"));
}

}  // namespace
}  // namespace game
