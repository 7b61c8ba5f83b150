/*
 * Follows the picture on the home screen's profile button through login and logout. Logged out, it
 * is a stock medal at size 60; logged in, it is the account's own picture at size 90.
 */
#include "engine/ui/widgets/Image.h"
#include "foundation/GlobalSetting.h"
#include "home/hub/HomeManager.h"
#include "online/account/FacebookLoginManager.h"
#include "support/OnlineTest.h"

namespace game {
namespace {

class HomeProfileTest : public OnlineTest {
protected:
    Image& Picture() { return HomeManager::Instance().Get<Image>("facebookAvatar"); }
};

TEST_F(HomeProfileTest, TheProfileButtonShowsTheAccountsPictureWhileLoggedIn) {
    Start();
    Saved().SetInt("FIRST_TIME_VISITING_HOME", 1);
    GlobalSetting::Instance().PackDisplay = true;  // the run's offer popup has been seen, so none stands in the way
    LoadScene("HomeLanscape");
    play->Wait(1);
    EXPECT_EQ(Picture().SpriteName(), "avatars/player_medal");

    LogInAndLink("Ann");
    // The picture arrives some time after the login, so the test waits for the loaded flag before
    // comparing sprites.
    play->Until([] { return FacebookLoginManager::Instance().avatarIsLoaded; }, "the picture", 5);
    EXPECT_EQ(Picture().SpriteName(), FacebookLoginManager::Instance().avatarSprite);
    EXPECT_EQ(Picture().Size(), Vec2{90});

    LogOut();
    // Both sprite and size must go back; no wait is needed after logging out.
    EXPECT_EQ(Picture().SpriteName(), "avatars/player_medal");
    EXPECT_EQ(Picture().Size(), Vec2{60});
}

}  // namespace
}  // namespace game
