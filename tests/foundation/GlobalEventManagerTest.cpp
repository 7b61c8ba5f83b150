/*
 * Calls the hub's report methods directly and compares the events that they send, word for word
 * and in order. SetUp subscribes to the hub's send event and turns each event into one line of
 * text; a test acts and then takes the lines with Heard. What goes out can depend on saved counts
 * and on the player's highest level, so some tests set these before they report.
 */
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/player/PlayerData.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class GlobalEventManagerTest : public GameTest {
protected:
    // Events are written down as "name key=text key=#integer key".
    void SetUp() override {
        Start();
        Hub().EvtSendEvent.Subscribe(Hub(), [this](const std::string& name, const auto& parameters) {
            std::string& line = heard_.emplace_back(name);
            for (const auto& [key, value] : parameters) {
                line += " " + key;
                // The # keeps the integer 1 apart from the text "1". A value that is neither a
                // string nor a 64-bit integer leaves its bare key, as in "btn_press open_shop".
                if (const auto* text = std::get_if<std::string>(&value)) line += "=" + *text;
                if (const auto* number = std::get_if<std::int64_t>(&value)) line += fmt::format("=#{}", *number);
            }
        });
    }

    static GlobalEventManager& Hub() { return GlobalEventManager::Instance(); }
    // Empties the list as it hands it over, so a second call in the same test gives only the
    // events sent since the first.
    std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

private:
    std::vector<std::string> heard_;
};

TEST_F(GlobalEventManagerTest, ReportsAStoryWinFromALaterScene) {
    LoadScene("Blank");
    play.Step();
    Hub().OnWinLevel(12, STORYMODE::HARD);
    // The level and the third number of each unit are reported one higher: 12 becomes 00013, {9,
    // 3, 2} becomes 003_9_3, and an empty entry becomes 001_0_0. OnWinLevel above words the same
    // 12 as 00012, so the two reports differ by one.
    Hub().OnLevelWin({12, 95, {{{4, 1, 0}, {9, 3, 2}, {5, 0, 1}, {}, {}, {1, 1, 11}}}, 4, 1, 2, 3, 27, "HealAll_2"});
    EXPECT_THAT(Heard(), ElementsAre("level_win_hard level=00012",
                                     "level_win level=00013 playing_time=95 miner=001_4_1 swordman=003_9_3 "
                                     "archer=002_5_0 spearman=001_0_0 mage=001_0_0 giant=012_1_1 statue_level=005 "
                                     "order_retreat=1 order_defense=2 order_attack=3 population=27 "
                                     "booster_usage=HealAll_2",
                                     "game_win"));
}

TEST_F(GlobalEventManagerTest, HighEndlessLevelsAreSampled) {
    // 29 and 40 send an event with their number beside the plain ones, while 35, between them,
    // sends the plain ones alone.
    for (const int level : {29, 35, 40}) {
        PlayerData::Instance().SetHighestEndlessLevel(level);
        Hub().OnPlayEndless();
    }
    Hub().OnLoseTour();
    EXPECT_THAT(Heard(), ElementsAre("camp_play_00029", "camp_play", "game_play", "camp_play", "game_play",
                                     "camp_play_00040", "camp_play", "game_play", "tour_lose", "game_lose"));
}

TEST_F(GlobalEventManagerTest, CountsAdsOfBothKindsUpToTheLastMilestone) {
    // One ad of each kind takes 48 to 50, which sends ad_users_50. The five that follow reach 55,
    // where no such event may go out, though the count of interstitials still rises to 6.
    Saved().SetInt("ADS_COUNT", 48);
    Hub().OnShowInterAds();
    Hub().OnCompleteVideoAds(AdsLocation::OpenChest);
    EXPECT_THAT(Heard(), ElementsAre("ads_interstitial_show", "ads_interstitial_times amount=1", "ad_users_50",
                                     "ads_rewarded_complete location=OpenChest", "count_rewarded_completed_1",
                                     "ads_rewarded_times amount=1"));
    for (int i = 0; i < 5; ++i) Hub().OnShowInterAds();
    EXPECT_THAT(Heard(), testing::Not(testing::Contains("ad_users_55")));
    EXPECT_EQ(Saved().GetInt("INTER_AD_COUNT"), 6);
    EXPECT_EQ(Saved().GetInt("FB_INTER_AD_COUNT"), 7);
}

TEST_F(GlobalEventManagerTest, WordsResourceAndScreenReports) {
    // Level 4 is worded as Level_00005, counted from one like the level and the units of a win.
    Hub().OnPowerupUse(PowerupName::FreezeTime, 4);
    Hub().OnEquipTalent(UnitType::MINION, 3);
    Hub().OnUnitUpgrade(UnitName::Giant, 0);
    Hub().OnBuySkinComplete(UnitType::GOAL, "KingMidas");
    Hub().OnButtonClick("open_shop");
    Hub().OnWeeklyGiftClaim(3);
    // The same gift claimed again adds no line: the list below holds weekly_gifts_3 once.
    Hub().OnWeeklyGiftClaim(3);
    EXPECT_THAT(Heard(), ElementsAre("resource_spend type=Booster source=Level_00005 name=FreezeTime amount=#1",
                                     "resource_spend type=TalentItem source=InUpgrade name=Archer_Talent03 amount",
                                     "resource_earn type=UnitLevel source=InUpgrade name=Giant amount=01",
                                     "buy_skin_completed_goal_kingmidas", "btn_press open_shop", "weekly_gifts_3"));
}

}  // namespace
}  // namespace game
