/*
 * Checks how remote values, event tracking, the backend, the store and the settings mirror behave
 * when a value is malformed, a service fails or nobody is logged in. The tests put values and
 * faults in place before a start or a call, then read the outcome from saved keys, live settings
 * or the journal of service calls. Saved keys outlast a second start within a test.
 */
#include "battle/enemy/AIFormationData.h"
#include "foundation/AppConfig.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "online/backend/PlayFapManager.h"
#include "online/older/PlayerPrefsOnline.h"
#include "online/platform/FacebookManager.h"
#include "online/platform/GooglePlayInAppManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using GatewaysTest = GameTest;

TEST_F(GatewaysTest, RemoteValuesApplyAndAMalformedOneStopsNothing) {
    // Unusable values leave what was there: 99999999999 is too large for a 32-bit int, so the
    // unlock level stays 7, and 1.5 is no whole number, so the ad level stays 9. Of the three
    // rewards one is kept, as gold_x has no number and gem_-1 a negative one. The two groups of
    // pvp_strategy, parted by a space, make two formations.
    Play(R"(set PVP_LEVEL_UNLOCK 7
            set INITIAL_AD_LEVEL 9
            remote inter_frequency_time "soon"
            remote active_inter_ad "FALSE"
            remote remove_banner 1
            remote pvp_strategy "0_10,3_2 1_5"
            remote pvp_unlock_level "99999999999"
            remote News_ID "winter"
            remote News_Content "a~b"
            remote News_Rewards "gold_5,gold_x,gem_-1"
            remote initial_ad_level "1.5"
            remote challenge_request_rate 55)");
    Start();
    Play("wait 1\nexpect key PVP_LEVEL_UNLOCK == 7\nexpect key INITIAL_AD_LEVEL == 9");
    const AppConfig& config = AppConfig::Instance();
    EXPECT_TRUE(config.ACTIVE_INTER_AD);
    EXPECT_FALSE(config.ACTIVE_BANNER);
    EXPECT_EQ(config.newsContent, "a\nb\n");
    EXPECT_EQ(config.listNewsRewards.size(), 1);
    EXPECT_EQ(config.changllengeRate, 55);
    EXPECT_EQ(AIFormationData::Instance().listFormations.size(), 2);

    // Without a network the new remote value 3 is not taken, and the saved 9 stands.
    Play("remote initial_ad_level 3\nnetwork off");
    Start();
    Play("wait 1\nexpect key INITIAL_AD_LEVEL == 9");
}

TEST_F(GatewaysTest, EventsAreSentFromEverySceneOnceTheServicesAreReady) {
    // Both services fail to initialise in the first round, so its events must be absent. The
    // faults are cleared at the end of that round, and after the second start the events go out.
    play.GetApp().GetServices().GetFaults().Fail("analytics", "Initialise");
    play.GetApp().GetServices().GetFaults().Fail("login", "Initialise");
    for (const std::string relation : {"lacks", "has"}) {
        Start();
        Play("wait 1");
        LoadScene("Blank");
        Play("wait 1");
        GlobalEventManager::Instance().OnClickTracking("here");
        FacebookManager::Instance().PassLevel(12);
        Play("journal");
        Play("expect entries " + relation + R"( {"name": "btn_click", "data": {"location": "here"}})");
        Play("expect entries " + relation + R"( {"name": "PassLevel_12"})");
        play.GetApp().GetServices().GetFaults().Clear();
    }
}

TEST_F(GatewaysTest, AStampedSaveWhileLoggedOutStaysOnTheDevice) {
    Start();
    Play("clock 2026-02-01T08:00:00");
    PlayFapManager::Instance().SendKeys({"GOLD"});
    Play(R"(expect key LAST_UPDATE_TIME == "2026-02-01T08:00:00"
            journal
            expect entries lacks {"service": "backend"})");
}

TEST_F(GatewaysTest, AStoreFlowEndsAtItsFirstError) {
    Start();
    // The failed check is journalled too: its entry shows that the flow got that far, and the
    // missing update start that it went no further.
    play.GetApp().GetServices().GetFaults().Fail("store", "CheckForUpdate");
    GooglePlayInAppManager::Instance().Review();
    Play(R"(wait 1
            journal
            expect entries has {"name": "LaunchReview"}
            expect entries has {"name": "CheckForUpdate"}
            expect entries lacks {"name": "StartImmediateUpdate"})");
}

TEST_F(GatewaysTest, TheSettingsMirrorKeepsItsRecordOverRuns) {
    Start();
    PlayerPrefsOnline::Instance().GetInt("absent", 4);
    PlayerPrefsOnline::Instance().SetBool("flag", true);
    PlayerPrefsOnline::Instance().GetString("SAVEKEY_PlayerPrefsOnline", "");
    PlayerPrefsOnline::Instance().UploadData();
    Start();
    // The 0.5 was written before Init and must survive it. In the end absent is a single FLOAT
    // entry, while flag, untouched in this run, comes from the record of the last one. The
    // mirror's own key, though read above, gets no entry.
    PlayerPrefsOnline::Instance().SetFloat("absent", 0.5f);
    PlayerPrefsOnline::Instance().Init();
    PlayerPrefsOnline::Instance().UploadData();
    EXPECT_EQ(Saved().GetInt("flag"), 1);
    EXPECT_EQ(Saved().GetString("SAVEKEY_PlayerPrefsOnline"),
              R"({"Datas":[{"Key":"absent","Value":"0.5","ValueType":"FLOAT"},)"
              R"({"Key":"flag","Value":"True","ValueType":"INT"}]})");
}

}  // namespace
}  // namespace game
