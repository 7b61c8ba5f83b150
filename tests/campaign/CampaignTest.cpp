/*
 * Checks the automated player that fights through the campaign and quick matches, and the figures
 * drawn from its battles. The summary and tally tests feed hand-written rows to plain functions.
 * The CampaignTest cases run real battles with a bot; a battle yields a row that goes to a
 * callback and into the returned list. Saved values prepared before a run decide whether the bot
 * starts as a new or a seasoned player.
 */
#include "battle/GameManager.h"
#include "campaign/Campaign.h"
#include "online/pvp/QuickMatch.h"
#include "support/GameTest.h"
#include "units/base/UnitBase.h"

namespace game {
namespace {

using enum STORYMODE;
using enum GameResult;
using testing::ElementsAre;
using testing::Field;

// The statue comes last in kArmyKinds, and ArmyLevels uses the same order.
constexpr std::size_t kStatue = kArmyKinds.size() - 1;
constexpr UnitSkin kGiftSkin = UnitSkin::GOLD;  // what the troops that a battle gives away wear

BattleRow Row(int level, STORYMODE mode, GameResult result, double seconds = 100) {
    return {.level = level, .mode = mode, .result = result, .seconds = seconds};
}

TEST(CampaignSummary, CountsTheBattlesUntilEveryLevelOfADifficultyFell) {
    const std::vector rows{Row(1, NORMAL, WIN, 100), Row(2, NORMAL, LOSE, 300), Row(1, NORMAL, WIN, 200),
                           Row(2, NORMAL, WIN, 400), Row(1, HARD, WIN, 900),    Row(2, HARD, NONE, 900)};
    const CampaignSummary summary = Summarise(rows, 2);

    // Level 2 first falls in the fourth normal battle, and the repeated win at level 1 counts as a
    // battle too. On HARD level 2 was not won, so there is no figure.
    EXPECT_EQ(summary.battlesToClear[ToInt(NORMAL)], 4);
    EXPECT_EQ(summary.battlesToClear[ToInt(HARD)], std::nullopt);
    // The lost battle is included: the middle of 100, 200, 300 and 400 lies between 200 and 300.
    EXPECT_EQ(summary.medianNormalSeconds, 250);  // the harder difficulties' battles are left out
    EXPECT_EQ(summary.wins, 4);
    EXPECT_EQ(summary.battles, 6);
}

TEST(CampaignSummary, HasNoFiguresBeforeABattle) {
    const CampaignSummary summary = Summarise({}, 20);
    EXPECT_EQ(summary.battlesToClear[ToInt(NORMAL)], std::nullopt);
    EXPECT_EQ(summary.medianNormalSeconds, std::nullopt);
    // A figure that does not exist is written as JSON null rather than 0, which would read as a
    // real count.
    EXPECT_EQ(ToJson(summary)["cleared"]["NORMAL"], nullptr);
}

TEST(MatchTally, CountsWinsLossesAndTheRest) {
    const std::vector<MatchRow> rows{
        {.result = WIN}, {.result = LOSE}, {.result = WIN}, {.result = TIE}, {.result = NONE}};
    const MatchTally tally = Tally(rows);
    EXPECT_EQ(tally.wins, 2);
    EXPECT_EQ(tally.losses, 1);
    // A match with no result is counted with the ties, so the three numbers add up to all five
    // matches.
    EXPECT_EQ(tally.ties, 2);
}

class CampaignTest : public GameTest {
protected:
    std::vector<BattleRow> PlayCampaign(CampaignOptions options) {
        // The callback collects the rows as they are reported, so a test can compare their number
        // with that of the list returned at the end.
        return Campaign(play, options, [this](const BattleRow& row) { reported.push_back(row); }).Play();
    }

    std::vector<BattleRow> reported;
};

TEST_F(CampaignTest, TakesANewPlayerThroughTheLessonsAndSpendsTheWinningsBetweenBattles) {
    const auto rows = PlayCampaign({.mostBattles = 4});

    EXPECT_THAT(rows, ElementsAre(Field(&BattleRow::level, 1), Field(&BattleRow::level, 2), Field(&BattleRow::level, 3),
                                  Field(&BattleRow::level, 4)));
    for (const BattleRow& row : rows) {
        EXPECT_EQ(row.mode, NORMAL);
        EXPECT_EQ(row.result, WIN) << "at level " << row.level;
        EXPECT_EQ(row.attempt, 1);
        EXPECT_GT(row.seconds, 0);
    }
    EXPECT_EQ(reported.size(), rows.size());
    // A row holds the levels the army fought with. They are still all 1 in the third battle; the
    // winnings show in the fourth.
    EXPECT_EQ(rows[2].army, (ArmyLevels{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(rows[3].army[kStatue], 2);  // three wins pay for a level of each kind, the statue's among them
    EXPECT_EQ(Saved().GetInt("highest_level"), 4);
}

TEST_F(CampaignTest, AnArmyOfOneKindTrainsOnlyItAndMinersOnceTheLessonsAreOver) {
    std::set<UnitType> fielded;  // at the end of level 4, the first battle after the lessons
    // The callback runs while the battle's units are still on the field, which is what allows it
    // to inspect them.
    const auto note = [&](const BattleRow& row) {
        if (row.level != 4) return;
        for (const UnitBase* unit : GameManager::Instance().playerUnitList) {
            // Gifts and summoned minions are in the same list but were not trained, so they would
            // make the bot look disobedient.
            const bool trained = unit->unitSkin != kGiftSkin && unit->type != UnitType::MINION;  // mages summon these
            if (trained) fielded.insert(unit->type);
        }
    };
    const auto rows = Campaign(play, {.bot = {.army = UnitType::ARCHER}, .mostBattles = 4}, note).Play();

    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(fielded.contains(UnitType::ARCHER));
    // The expected kinds are taken out, among them the statue, which stands in the unit list as
    // GOAL. Whatever remains was trained against the option.
    fielded.erase(UnitType::ARCHER);
    fielded.erase(UnitType::MINER);
    fielded.erase(UnitType::GOAL);
    EXPECT_THAT(fielded, testing::IsEmpty());
}

// A seasoned player with one quick match left today plays two: the second on the next morning.
TEST_F(CampaignTest, PlaysQuickMatchesFromHomeAndComesBackTheNextDayWhenTheyRunOut) {
    // Marking the lessons as done keeps them from interrupting the way from home to the matches.
    for (const char* lesson : {"TUTORIAL_GAMEPLAY", "TUTORIAL_RETREAT", "FIRST_TIME_VISITING_HOME"}) {
        Saved().SetInt(lesson, 1);
    }
    Saved().SetInt("highest_level", 12);
    // One match short of the daily limit, with the reset due at the end of the current day.
    Saved().SetInt("pvp_daily_time", QuickMatchQuota::kMatchesPerDay - 1);
    Saved().SetString("pvp_daily_reset", "2026-01-05T23:59:59");
    std::vector<MatchRow> reported;

    // The campaign's own callback is left empty because quick matches report through the one
    // passed here.
    const auto rows = Campaign(play, {}, {}).PlayQuickMatches(2, [&](const MatchRow& row) { reported.push_back(row); });

    ASSERT_EQ(rows.size(), 2);
    for (const MatchRow& row : rows) {
        EXPECT_NE(row.result, NONE) << "in match " << row.match;
        EXPECT_GT(row.seconds, 0);
        EXPECT_GT(row.opponentPower, 0);
    }
    EXPECT_EQ(rows[1].match, 2);
    EXPECT_EQ(reported.size(), rows.size());
    EXPECT_EQ(Saved().GetString("pvp_daily_reset"), "2026-01-06T23:59:59");
    // The first match used up the old day's quota, the new day cleared the count, and the second
    // match made it 1.
    EXPECT_EQ(Saved().GetInt("pvp_daily_time"), 1);
}

TEST_F(CampaignTest, AnIdleBotWinsNothingAndGivesUpInTime) {
    const auto rows = PlayCampaign({.bot = {.idle = true}, .mostBattles = 2});

    // The run moves on to level 2 although level 1 was not won, so an unbeaten level does not hold
    // it up.
    EXPECT_THAT(rows, ElementsAre(Field(&BattleRow::level, 1), Field(&BattleRow::level, 2)));
    for (const BattleRow& row : rows) {
        EXPECT_NE(row.result, WIN) << "at level " << row.level;
        // The bot gives up once its patience runs out; the extra second allows for the step in
        // which it notices.
        EXPECT_LE(row.seconds, PlayerBot::kPatienceSeconds + 1);
    }
}

}  // namespace
}  // namespace game
