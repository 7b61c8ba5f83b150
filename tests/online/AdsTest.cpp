/*
 * Sends interstitial, rewarded video and banner requests through the ad code and counts the
 * callbacks that come back. The fixture starts the game at level 20 and moves the calendar by
 * hand, so a test decides how long ago the last ad was. One counter rises when an interstitial
 * request lets the screen go on, the other when a video pays. Both last for the whole test, so a
 * check reads a running total unless the counter was set back first.
 */
#include "foundation/AppConfig.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/Vocabulary.h"
#include "foundation/effects/EffectUIManager.h"
#include "online/ads/AdsManager.h"
#include "online/ads/WatchVideo.h"
#include "shop/tasks/AchievementManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

class AdsTest : public GameTest {
protected:
    // The second waited here counts towards the first interstitial: with the 44 seconds of the
    // first test it makes 45.
    void SetUp() override {
        Play("set highest_level 20");
        Start();
        play.Wait(1);
    }

    void AskForInterstitial(int secondsLater) {
        play.GetCalendar().Advance(secondsLater);
        AdsManager::Instance().ShowInter([this] { ++closes; });
    }

    void AskForVideo() {
        WatchVideo(World::Current().Root(), AdsLocation::HourGifts, [this] { ++grants; });
        play.Step(3);
    }

    static bool IsMasked() { return EffectUIManager::Instance().blackMask->IsActive(); }

    // A refused request raises this at once, a shown ad after it has closed. So 1 right after
    // asking means that no ad came up.
    int closes = 0;
    int grants = 0;
};

TEST_F(AdsTest, TheGateLetsAnInterstitialThroughOnlyWhenOneIsDue) {
    AppConfig& config = AppConfig::Instance();
    const std::vector<Action> obstacles = {
        [&] { Play("network off"); },
        [&] { config.ACTIVE_INTER_AD = false; },
        [&] { config.SetINITIAL_AD_LEVEL(21); },
        [&] { GlobalSetting::Instance().canShowAds = false; },
    };
    AskForInterstitial(44);
    EXPECT_EQ(std::exchange(closes, 0), 1) << "45 seconds are not enough";
    // One second more makes 46, so an ad is due and just the obstacle of the round can hold it
    // back. All are lifted again before the next one; level 20 passes a limit of 20 but not one of
    // 21.
    play.GetCalendar().Advance(1);
    for (const Action& obstacle : obstacles) {
        obstacle();
        AskForInterstitial(0);
        EXPECT_EQ(std::exchange(closes, 0), 1);
        Play("network on");
        config.ACTIVE_INTER_AD = GlobalSetting::Instance().canShowAds = true;
        config.SetINITIAL_AD_LEVEL(20);
    }

    AskForInterstitial(0);
    AskForInterstitial(0);
    Play("until widget tip\nexpect hidden btnCloseAd\npress btnCloseAd\nwait 3");
    EXPECT_EQ(closes, 1) << "a call under the cover is dropped";
    EXPECT_FALSE(IsMasked());
    Play("expect key INTERSTITIAL_ADS_REMOVE == 1\njournal\nexpect entries has {\"name\": \"ads_inter_closed\"}");
}

// The wait is measured between the moments themselves, not between the seconds that they fall in.
TEST_F(AdsTest, TheWaitAfterAnAdCountsWholeSecondsOfTheExactSpan) {
    AskForVideo();
    Play("until widget btnContinue");
    ManualCalendar& calendar = play.GetCalendar();
    const DateTime second = Now() + std::chrono::seconds(1);
    // Both asks count from the same base, not from each other. With the close at 0.5 to 0.7,
    // asking at 46.4 gives a span of 45.7 to 45.9 seconds, and 46.8 gives 46.1 to 46.3.
    const auto askAt = [&](double secondsAfter) {
        calendar.Set(second);
        calendar.Advance(secondsAfter);
        AdsManager::Instance().ShowInter([this] { ++closes; });
    };
    calendar.Set(second);
    calendar.Advance(0.5);
    Play("tap btnContinue\nwait 0.2");  // the video closes between 0.5 and 0.7 s into that second

    askAt(46.4);
    EXPECT_EQ(std::exchange(closes, 0), 1) << "under 46 seconds, though the stamps are 46 seconds apart";
    askAt(46.8);
    EXPECT_EQ(closes, 0) << "over 46 seconds: the cover shows";
}

TEST_F(AdsTest, TheRemoveAdsOfferLetsTheScreenGoOnWhetherTakenOrDeclined) {
    // Setting the saved count to its limit makes the next ad bring the offer. A failing
    // ASSERT_TRUE leaves just this lambda; the test itself runs on.
    const auto meetOffer = [&] {
        Saved().SetInt("INTERSTITIAL_ADS_REMOVE", AppConfig::Instance().interAdTimeToDisplay);
        AskForInterstitial(46);
        play.Wait(3);
        ASSERT_TRUE(AdsManager::Instance().IsInRemoveAdsOffer());
    };
    meetOffer();
    EffectUIManager::Instance().OnCancelBoughtRemoveAd();
    EXPECT_FALSE(AdsManager::Instance().IsInRemoveAdsOffer());
    Play("press btnContinue\nwait 1\nexpect key INTERSTITIAL_ADS_REMOVE == 1");
    EXPECT_EQ(closes, 1);

    meetOffer();
    // The cancel call follows the taking here, and closes still rises by exactly one, without a
    // press of btnContinue.
    AdsManager::Instance().OnRemoveAdsOfferTaken();
    EffectUIManager::Instance().OnCancelBoughtRemoveAd();
    Play("wait 1\nexpect hidden removeAd\nexpect hidden tip");
    EXPECT_EQ(closes, 2);
}

TEST_F(AdsTest, AVideoPaysOnlyWhenWatchedToTheEndAndPutsOffTheNextInterstitial) {
    AskForVideo();
    Play("wait 2\ntap btnCloseAd\nuntil popup PopupNotification\nwait 1\nexpect key REWARD_VIDEO_COUNT == null");
    EXPECT_EQ(grants, 0);

    play.GetCalendar().Advance(100);
    AskForVideo();
    Play("until widget btnContinue");
    EXPECT_EQ(grants, 0);
    Play("tap btnContinue\nwait 1\nexpect key REWARD_VIDEO_COUNT == 1");
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(IsMasked());
    EXPECT_EQ(AchievementManager::Instance().GetAchievementData(ACHIEVEMENTTYPE::ACHIEVEMENT_watch_video).progress, 1);
    // About 21 seconds have passed since the video but over 100 since the start, so a refusal
    // proves that the wait runs from the video.
    AskForInterstitial(20);
    EXPECT_EQ(closes, 1);
}

TEST_F(AdsTest, AnAdThatFailsPaysNothingAndLeavesNoScreenStuck) {
    services::Faults& faults = play.GetApp().GetServices().GetFaults();
    faults.Fail("ads");
    for (int round = 1; round <= 2; ++round) {  // first the display fails, and then nothing is loaded
        AskForVideo();
        AskForInterstitial(46);
        play.Wait(3);
        EXPECT_EQ(closes, round);
        EXPECT_EQ(grants, 0);
        EXPECT_FALSE(IsMasked());
        EXPECT_EQ(World::Current().time.holds, 0);
    }
    faults.Clear();
    // The second request comes three steps after the first, while that video is still up, and adds
    // no second payment.
    AskForVideo();
    AskForVideo();
    Play("press btnContinue\nwait 1");
    EXPECT_EQ(grants, 1);
}

TEST_F(AdsTest, TheBannerGoesWhenAdsAreRemoved) {
    AdsManager::Instance().ShowBanner(true);
    Play("expect shown banner");
    GlobalSetting::Instance().RemoveAds();
    AdsManager::Instance().ShowBanner(true);
    Play("expect hidden banner");
    EXPECT_FALSE(GlobalSetting::Instance().isShownBanner);
}

}  // namespace
}  // namespace game
