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

}  // namespace
}  // namespace game
