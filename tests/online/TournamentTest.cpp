#include "battle/GameManager.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/GlobalSetting.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "online/pvp/PvpLevelData.h"
#include "support/GameTest.h"

namespace game {
namespace {

// The bracket's battles are only started here: the end of a battle is the result popup's to test.
class TournamentTest : public GameTest {
protected:
    static PvpLevelData& Pvp() { return PvpLevelData::Instance(); }

    // Taps Play and waits until the round's battle has been loaded.
    void StartRound(int round) {
        Play("press playButton");
        play.Until([round] { return Pvp().currentRound == round; }, "the round to start", 5);
        Play("wait 1");
        EXPECT_EQ(play.Scene(), "GameLanscape");
    }

    void Enrol(int gems) {
        Start();
        PlayerData::Instance().SetGem(gems);
        Play("open PopupTournament \n press enrollButton \n wait 1");
    }
};

TEST_F(TournamentTest, EntryCostsTenGems) {
    Enrol(9);
    EXPECT_TRUE(play.HasPopup("PopupNotification"));
    EXPECT_FALSE(Pvp().isInTournament);
    EXPECT_EQ(PlayerData::Instance().Gem(), 9);

    Enrol(10);
    EXPECT_TRUE(Pvp().isInTournament);
    EXPECT_EQ(Pvp().tournamentOpponentList.size(), 7u);
    EXPECT_EQ(PlayerData::Instance().Gem(), 0);
}

TEST_F(TournamentTest, ThePlayerMeetsTheWinnersOfTheBracketAndOnlyTheFinalPays) {
    Enrol(10);
    Play("until popup PopupNotification 3");
    const auto& winners = Pvp().playerWinIn1stRound;
    ASSERT_EQ(winners.size(), 4u);
    EXPECT_TRUE(winners[1] == 2 || winners[1] == 3);
    EXPECT_TRUE(winners[2] == 4 || winners[2] == 5);
    EXPECT_TRUE(winners[3] == 6 || winners[3] == 7);
    const auto bot = [&](int place) { return Pvp().tournamentOpponentList.at(place - 1); };

    // Round 1 against the first bot, with nothing to win.
    Play("press PopupNotification/buttonComfirm");
    StartRound(1);
    EXPECT_EQ(Pvp().pvpOpponentData, bot(1));
    EXPECT_TRUE(Pvp().pvpLevelData->winRewards.empty());
    EXPECT_EQ(GlobalSetting::Instance().STATUS, PLAYER_STATUS::PLAYING_TOURNAMENT);

    // Won: the semi-final is against the winner of places 2 and 3.
    Play("wait 1 \n open PopupTournament \n until popup PopupNotification \n wait 1");
    EXPECT_EQ(play.Widget("PopupNotification/content").text, "Your next opponent: " + bot(winners[1])->Name);
    Play("press PopupNotification/buttonComfirm \n wait 1");
    EXPECT_EQ(play.Widget("playButton/label").text, "PLAY ROUND 2");

    // Looking at an opponent's army and closing it empties the round's rewards.
    Play("press playerListIn2ndRound2/buttonInfo \n wait 1");
    EXPECT_EQ(play.Widget("PopupConfirm/title").text, "Tournament match");
    ASSERT_EQ(Pvp().tournamentWinRewardsList.size(), 4u);
    EXPECT_FLOAT_EQ(play.Widget("PopupConfirm/container/scrollRect/rewardsRect").widget->Size().x, 628)
        << "four rewards scroll";
    EXPECT_TRUE(dynamic_cast<ScrollView&>(*play.Widget("PopupConfirm/container/scrollRect").widget).CanMove());
    Play("press PopupConfirm/btnClose \n wait 2");
    EXPECT_FALSE(Pvp().pvpOpponentData);

    StartRound(2);
    EXPECT_EQ(Pvp().pvpOpponentData, bot(winners[1]));
    EXPECT_TRUE(Pvp().pvpLevelData->winRewards.empty());

    // The final is against a winner of the other half, and carries the champion's rewards.
    Play("wait 1 \n open PopupTournament \n until popup PopupNotification \n wait 1");
    Play("press PopupNotification/buttonComfirm \n wait 1");
    EXPECT_EQ(play.Widget("playButton/label").text, "PLAY FINAL ROUND");
    StartRound(3);
    EXPECT_TRUE(Pvp().pvpOpponentData == bot(winners[2]) || Pvp().pvpOpponentData == bot(winners[3]));
    EXPECT_EQ(Pvp().pvpLevelData->winRewards, Pvp().tournamentWinRewardsList);

    // The won final is announced once, and the bracket is clear for the next tournament.
    Pvp().isWinning = true;
    Play("wait 1 \n open PopupTournament \n until popup PopupNotification \n wait 1");
    EXPECT_EQ(play.Widget("PopupNotification/content").text, "You are the champion of the tournament!");
    EXPECT_FALSE(Pvp().isInTournament);
    EXPECT_EQ(Pvp().currentRound, 0);
    EXPECT_TRUE(play.IsShown("enrollButton"));
}

// A restart brings the tournament back as it stood, fee paid: its bots, its first round and the round to play. A
// round whose battle had begun and had no result is played again, since nothing decided it.
TEST_F(TournamentTest, ATournamentComesBackAfterARestartAsItStood) {
    Enrol(10);
    Play("until popup PopupNotification 3 \n press PopupNotification/buttonComfirm");
    const auto bracket = [] {
        std::vector<std::string> bots;
        for (const auto& bot : Pvp().tournamentOpponentList)
            bots.push_back(fmt::format("{} {}", bot->Name, PvpLevelData::GetPowerScore(*bot)));
        return bots;
    };
    const std::vector<std::string> bots = bracket();
    const std::vector<int> winners = Pvp().playerWinIn1stRound;
    const auto reopen = [&](const char* roundToPlay) {
        Start();
        Play(
            "open PopupTournament \n until popup PopupNotification \n press PopupNotification/buttonComfirm \n wait 1");
        EXPECT_EQ(bracket(), bots);
        EXPECT_EQ(Pvp().playerWinIn1stRound, winners);
        EXPECT_EQ(play.Widget("playButton/label").text, roundToPlay);
        EXPECT_EQ(PlayerData::Instance().Gem(), 0);
    };

    StartRound(1);
    reopen("PLAY ROUND 1");
    StartRound(1);
    GameManager::Instance().Win();
    reopen("PLAY ROUND 2");
}

// A round lost and left before its popup (here by closing the game) ends the tournament all the same.
TEST_F(TournamentTest, ALostRoundEndsTheTournamentEvenIfItsPopupNeverCame) {
    Enrol(10);
    Play("until popup PopupNotification 3 \n press PopupNotification/buttonComfirm");
    StartRound(1);
    GameManager::Instance().Lose();
    Play("wait 1");
    Start();
    Play("open PopupTournament \n until popup PopupNotification \n wait 1");
    EXPECT_EQ(play.Widget("PopupNotification/content").text, Localize("notice_try_again"));
    EXPECT_TRUE(play.IsShown("enrollButton"));
    EXPECT_FALSE(Pvp().isInTournament);
}

// A kept tournament whose parts do not agree (its bracket, its round, its flags) is no tournament: the bracket opens
// ready for an enrolment, says why in the log, and the record goes, so that no later opening meets it again.
TEST_F(TournamentTest, AKeptTournamentThatDoesNotFitTogetherIsNone) {
    Enrol(10);
    Play("until popup PopupNotification 3 \n press PopupNotification/buttonComfirm \n wait 1");
    const Json sound = Json::parse(Saved().GetString("TOURNAMENT"));
    ASSERT_EQ(sound["tournamentOpponentList"].size(), 7u);

    const std::pair<const char*, Json> misfits[] = {
        {"no first-round winners and no bots",
         {{"currentRound", 1}, {"playerWinIn1stRound", Json::array()}, {"tournamentOpponentList", Json::array()}}},
        {"two winners at the semi-final", {{"currentRound", 1}, {"playerWinIn1stRound", {0, 2}}}},
        {"two winners at the final", {{"currentRound", 2}, {"playerWinIn1stRound", {0, 2}}}},
        {"winners out of the bracket", {{"playerWinIn1stRound", {0, 99, -5, 7}}}},
        {"a winner from the wrong pair", {{"currentRound", 1}, {"playerWinIn1stRound", {0, 4, 5, 6}}}},
        {"no bots", {{"tournamentOpponentList", Json::array()}}},
        {"round 99", {{"currentRound", 99}}},
        {"round 3 not started", {{"currentRound", 3}}},
        {"a round before the first", {{"currentRound", 0}, {"roundStarted", true}}},
        {"won and lost", {{"currentRound", 3}, {"isWinning", true}, {"isLosing", true}}},
        {"won before the final", {{"currentRound", 1}, {"isWinning", true}}},
        {"lost before a round", {{"currentRound", 0}, {"isLosing", true}}},
        {"a round without an enrolment", {{"currentRound", 1}, {"isInTournament", false}}},
    };
    for (const auto& [name, change] : misfits) {
        Json kept = sound;
        kept.update(change);
        Saved().SetString("TOURNAMENT", kept.dump());
        const Log::Capture log;
        Start();
        EXPECT_NO_THROW(Play("open PopupChallenges \n wait 1 \n open PopupTournament \n wait 1")) << name;
        EXPECT_TRUE(play.IsShown("enrollButton")) << name;
        EXPECT_FALSE(Pvp().isInTournament) << name;
        EXPECT_FALSE(Saved().HasKey("TOURNAMENT")) << name;
        EXPECT_TRUE(log.Contains("TOURNAMENT")) << name;
        EXPECT_EQ(PlayerData::Instance().Gem(), 0) << name;
    }
}

TEST_F(TournamentTest, QuittingAsksOnlyWhileATournamentRuns) {
    Start();
    Play("open PopupTournament \n wait 1 \n press PopupTournament/btnClose \n wait 1");
    EXPECT_FALSE(play.HasPopup("PopupTournament"));
    EXPECT_FALSE(play.HasPopup("PopupNotificationWarning"));

    Enrol(10);
    Play("until popup PopupNotification 3 \n press PopupNotification/buttonComfirm \n wait 1");
    Play("press PopupTournament/btnClose \n until popup PopupNotificationWarning \n press btnNo \n wait 1");
    EXPECT_TRUE(Pvp().isInTournament);
    EXPECT_TRUE(play.HasPopup("PopupTournament"));
    Play("press PopupTournament/btnClose \n until popup PopupNotificationWarning \n press btnYes \n wait 2");
    EXPECT_FALSE(Pvp().isInTournament);
    EXPECT_TRUE(Pvp().tournamentOpponentList.empty());
    EXPECT_FALSE(play.HasPopup("PopupTournament"));
}

}  // namespace
}  // namespace game
