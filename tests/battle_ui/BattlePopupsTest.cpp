#include "battle/stats/CharacterData.h"
#include "battle_ui/powerups/PowerupData.h"
#include "battle_ui/results/PopupEndgameLandscape.h"
#include "engine/audio/Audio.h"
#include "foundation/Const.h"
#include "foundation/player/PlayerData.h"
#include "foundation/player/SettingData.h"
#include "home/story/ChapterData.h"
#include "online/pvp/PvpLevelData.h"
#include "shop/tasks/AchievementManager.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using enum PLAYER_STATUS;
using GameResult::WIN, GameResult::LOSE, GameResult::TIE;

// The menus are stood in for by empty scenes, and the wallet starts empty.
class BattlePopupsTest : public BattleTest {
protected:
    BattlePopupsTest() {
        for (const char* scene : {Const::SCENE_HOME, Const::SCENE_SELECT_CHAPTER}) {
            files.Write(fmt::format("Templates/scenes/{}.json", scene), R"({"extends": "scenes/Common"})");
        }
        level.winRewards = {GameReward::Gold(301), GameReward::Gem(3)};
        level.loseRewards = {GameReward::Gold(100)};
    }

    static PlayerData& Player() { return PlayerData::Instance(); }

    bool playsFinal = false;  // a tournament's battle is its final
    // A battle of that mode ends, on an empty wallet.
    void End(PLAYER_STATUS status, GameResult result) {
        Fight(status);
        Player().SetGold(0);
        Player().SetGem(0);
        if (status == PLAYING_TOURNAMENT && result == WIN && playsFinal) {
            PvpLevelData::Instance().CreateTournamentPlayer();
            PvpLevelData::Instance().currentRound = PvpLevelData::kTournamentRounds;
        }
        result == WIN ? Game().Win() : result == LOSE ? Game().Lose() : Game().Tie();
    }

    void Finish(PLAYER_STATUS status, GameResult result) {
        End(status, result);
        Play("until popup PopupEndgameLandscape \n wait 0.5");
    }

    // Taps each button in turn, sitting through a video where one is named, and gives the scene that follows.
    std::string Leave(const std::string& taps) {
        for (const std::string& tap : Split(taps, ' '))
            Play(tap == "video" ? "press AdCard/btnContinue" : "press " + tap);
        play.Until([&] { return play.Scene() != Const::SCENE_GAME; }, "the next scene");
        return play.Scene();
    }
};

TEST_F(BattlePopupsTest, EveryWayOutPaysItsDueAndLeadsOn) {
    const char* home = Const::SCENE_HOME;
    const char* map = Const::SCENE_SELECT_CHAPTER;
    const struct {
        PLAYER_STATUS status;
        GameResult result;
        const char* taps;
        int gold, gems;
        const char* scene;
    } cases[]{
        {PLAYING_STORY, WIN, "btnJUSTCLAIM buttonNoThanks", 301, 3, map},
        {PLAYING_STORY, WIN, "btnJUSTCLAIM btnBonusAds video", 903, 13, map},
        {PLAYING_STORY, WIN, "btnX2 video", 602, 6, map},
        {PLAYING_STORY, WIN, "btnX2 btnCloseAd buttonComfirm btnJUSTCLAIM buttonNoThanks", 301, 3, map},
        {PLAYING_STORY, LOSE, "btnContinue", 100, 0, map},
        {PLAYING_STORY, LOSE, "btnX2 video", 500, 0, map},
        {PLAYING_ENDLESS, WIN, "btnJUSTCLAIM buttonNoThanks", 150, 1, home},
        {PLAYING_ENDLESS, LOSE, "btnContinue", 100, 0, home},
        {PLAYING_PVP, WIN, "btnX2 video", 602, 6, home},
        {PLAYING_PVP, LOSE, "btnBackToPvP", 100, 0, home},
        {PLAYING_PVP, TIE, "btnBackToPvP", 0, 0, home},
        {PLAYING_TOURNAMENT, WIN, "btnBackToTournament", 301, 3, home},
        {PLAYING_DAILY_COMBAT, WIN, "btnClaimRewardChallenge", 1500, 0, home},
        {PLAYING_DAILY_SURVIVAL, LOSE, "btnBackToDailyChallenge", 0, 0, home},
    };
    for (const auto& [status, result, taps, gold, gems, scene] : cases) {
        SCOPED_TRACE(fmt::format("{} {}: {}", EnumName(status), EnumName(result), taps));
        Finish(status, result);
        EXPECT_EQ(Leave(taps), scene);
        EXPECT_EQ(Player().Gold(), gold);
        EXPECT_EQ(Player().Gem(), gems);
        EXPECT_THAT(play.Popups(), testing::IsEmpty());
    }
    EXPECT_EQ(Player().HighestEndlessLevel(), 1);
}

// What a battle pays is owed from the frame that fixes its result. A game closed before a way out of the end popup
// has paid it, wherever it stands, pays the plain claim at its next start, once, however often it starts again; a
// way out that has paid leaves nothing owed.
TEST_F(BattlePopupsTest, AGameClosedBeforeTheClaimIsPaidPaysThePlainClaimOnceAtTheNextStart) {
    playsFinal = true;
    const struct {
        PLAYER_STATUS status;
        GameResult result;
        const char* before;  // the close
        int gold, gems;
    } cases[]{
        {PLAYING_STORY, WIN, "wait 1", 301, 3},
        {PLAYING_STORY, WIN, "until popup PopupEndgameLandscape", 301, 3},
        {PLAYING_STORY, WIN, "press btnJUSTCLAIM", 301, 3},
        {PLAYING_STORY, WIN, "press btnX2 \n until widget AdCard/btnContinue", 301, 3},
        {PLAYING_STORY, WIN, "press btnJUSTCLAIM \n press btnBonusAds \n until widget AdCard/btnContinue", 301, 3},
        {PLAYING_STORY, WIN, "press btnJUSTCLAIM \n press buttonNoThanks \n wait 0.5", 301, 3},
        {PLAYING_STORY, WIN, "press btnX2 \n press AdCard/btnContinue \n wait 0.5", 602, 6},
        {PLAYING_STORY, WIN, "press btnJUSTCLAIM \n press buttonNoThanks \n wait 3", 301, 3},
        {PLAYING_STORY, LOSE, "wait 1", 100, 0},
        {PLAYING_ENDLESS, WIN, "until popup PopupEndgameLandscape", 150, 1},
        {PLAYING_PVP, WIN, "wait 1", 301, 3},
        {PLAYING_CONQUER, WIN, "wait 1", 301, 3},
        {PLAYING_PVP, TIE, "wait 0.5", 0, 0},
        {PLAYING_TOURNAMENT, WIN, "wait 1", 301, 3},  // the final, and its prize
        {PLAYING_TOURNAMENT, LOSE, "wait 1", 100, 0},
        {PLAYING_DAILY_COMBAT, WIN, "until popup PopupEndgameLandscape", 1500, 0},
        {PLAYING_DAILY_SURVIVAL, LOSE, "wait 1", 0, 0},
    };
    for (const auto& [status, result, before, gold, gems] : cases) {
        SCOPED_TRACE(fmt::format("{} {}: {}", EnumName(status), EnumName(result), before));
        End(status, result);
        Play(before);
        for (int start = 0; start < 2; ++start) {
            Start();
            EXPECT_EQ(Player().Gold(), gold);
            EXPECT_EQ(Player().Gem(), gems);
        }
        EXPECT_FALSE(Saved().HasKey("REWARDS_DUE_CLAIM"));
        EXPECT_FALSE(Saved().HasKey("REWARDS_DUE_OVERLAY"));
    }
}

TEST_F(BattlePopupsTest, AClaimLeavesNothingToTapNotEvenWhatALateTimerShows) {
    Finish(PLAYING_STORY, WIN);
    Play("tap btnJUSTCLAIM \n press btnBonusAds \n press AdCard/btnContinue \n wait 0.1");
    while (play.Scene() == Const::SCENE_GAME) {
        for (const WidgetReport& widget : InspectWidgets()) {
            ASSERT_FALSE(widget.tapPoint && widget.path.find("PopupEndgame") != std::string::npos) << widget.path;
        }
        play.Wait(0.2);
    }
    EXPECT_EQ(Player().Gold(), 903);
}

// The popup takes taps as it comes in. A claim then ends its opening: none of the listed tiles pops up after it, with
// its sound, under what follows the claim; the banner's word still lands.
TEST_F(BattlePopupsTest, AClaimAsThePopupComesInEndsItsOpeningButTheBannerLands) {
    const struct {
        GameResult result;
        const char* claim;
        const char* banner;
        int pops;  // of the tiles that follow the claim
        const char* leave;
    } cases[]{
        {WIN, "btnJUSTCLAIM", "victoryObj", 2, "buttonNoThanks"},  // the bonus offer's gold and gems
        {LOSE, "btnContinue", "defeatObj", 1, nullptr},            // the reward overlay's
    };
    for (const auto& [result, claim, banner, pops, leave] : cases) {
        SCOPED_TRACE(claim);
        Fight();
        result == WIN ? Game().Win() : Game().Lose();
        Play("until popup PopupEndgameLandscape");
        const PopupEndgameLandscape& popup = PopupEndgameLandscape::Instance();
        const Owner listener;
        int heard = 0;
        The<Audio>().played.Subscribe(listener, [&heard](const std::string& clip) { heard += clip == "ui/reward"; });

        Play(fmt::format("press {} \n wait 1.5", claim));
        EXPECT_EQ(heard, pops);
        const Node& word = popup.Child(fmt::format("{}/word", banner));
        EXPECT_FLOAT_EQ(word.alpha, 1);
        EXPECT_FLOAT_EQ(word.scale.x, 1);
        if (leave) Play(fmt::format("press {}", leave));
        play.Until([&] { return play.Scene() != Const::SCENE_GAME; }, "the next scene");
    }
}

TEST_F(BattlePopupsTest, TheVideoDoublesAllButPowerUpsAndIsReportedOnce) {
    level.winRewards = {GameReward::Gold(300), *GameReward::Parse("booster_3_2")};
    Finish(PLAYING_STORY, WIN);
    Play("journal");
    Leave("btnX2 video");
    Play(R"(journal
            expect entries has {"name": "currency_earn", "data": {"amount": "600"}}
            expect entries has {"name": "resource_earn", "data": {"amount": "2"}}
            expect key REWARD_VIDEO_COUNT == 1)");
}

TEST_F(BattlePopupsTest, GoldIsRaisedByTheTechnologyAndThenByTheEarnRate) {
    Saved().SetInt(Const::GOLD_EARN_RATE, 2);
    Fight();
    CharacterData::Instance().DataTechnology(TechnologyType::PlayingGoldTech)->amount = 6;
    const int researched = TruncateToInt(CharacterData::Instance().PLayingGold(301));
    ASSERT_GT(researched, 0);
    Player().SetGold(0);
    Game().Win();
    Leave("btnJUSTCLAIM buttonNoThanks");
    EXPECT_EQ(Player().Gold(), 2 * (301 + researched));
}

TEST_F(BattlePopupsTest, OnlyTheFirstClearOfALevelIsProgress) {
    level.id = 10;
    for (const STORYMODE mode : {STORYMODE::NORMAL, STORYMODE::HARD}) {
        level.mode = mode;
        Finish(PLAYING_STORY, WIN);
        Leave("btnJUSTCLAIM buttonNoThanks");
        EXPECT_EQ(Player().HighestLevel(), 10);
        EXPECT_TRUE(ChapterData::Instance().IsLevelUnlockedIn(1, 10, mode));
    }
    EXPECT_EQ(
        AchievementManager::Instance().GetAchievementData(ACHIEVEMENTTYPE::ACHIEVEMENT_complete_chapter_1).progress, 1);
}

TEST_F(BattlePopupsTest, ATournamentIsWonInItsFinalAndLostByATie) {
    for (const GameResult result : {TIE, WIN}) {
        Fight(PLAYING_TOURNAMENT);
        PvpLevelData& pvp = PvpLevelData::Instance();
        pvp.ClearTournamentTracking();
        pvp.CreateTournamentPlayer();
        pvp.currentRound = 3;
        result == WIN ? Game().Win() : Game().Tie();
        Play(result == WIN ? "until widget btnClaimRewardTournament" : "until widget tiedObj");
        EXPECT_EQ(pvp.isWinning, result == WIN);
        EXPECT_EQ(pvp.isLosing, result == TIE);
        EXPECT_EQ(pvp.tournamentOpponentList.empty(), result == TIE);
        Leave(result == WIN ? "btnClaimRewardTournament" : "btnBackToPvP");
    }
}

TEST_F(BattlePopupsTest, ThePauseHoldsUntilItIsAnsweredAndKeepsTheSpeedAndTheSwitches) {
    Fight();
    Player().SetLockVibrate(0);
    Play(R"(tap btnSuport
            tap buttonPause
            wait 1
            tap 5 5
            wait 1
            state
            expect timeScale == 0
            tap btnMusic
            tap btnVibrate
            tap btnResume
            wait 1
            state
            expect timeScale == 2)");
    EXPECT_FALSE(SettingData::Instance().MUSIC());
    EXPECT_EQ(Player().LockVibrate(), 1);
}

TEST_F(BattlePopupsTest, LeavingThePauseWhileItOpensDoesNotFreezeTime) {
    level.mode = STORYMODE::HARD;
    const std::pair<const char*, const char*> ways[]{
        {"btnResume", Const::SCENE_GAME}, {"btnRetry", Const::SCENE_GAME}, {"btnQuit", Const::SCENE_SELECT_CHAPTER}};
    for (const auto& [button, scene] : ways) {
        SCOPED_TRACE(button);
        Fight();
        Play(fmt::format("tap buttonPause \n tap {} \n wait 2", button));
        EXPECT_EQ(TimeScale(), 1);
        EXPECT_EQ(play.Scene(), scene);
        EXPECT_TRUE(!GameManager::Existing() || Game().level->mode == STORYMODE::HARD);
    }
}

// Once the result is fixed there is nothing left to pause: a quit or a retry in the seconds before the end popup would
// drop the result that it records.
TEST_F(BattlePopupsTest, TheResultIsKeptWhateverIsTappedBeforeItsPopup) {
    level.id = 10;
    for (const char* way : {"btnQuit", "btnRetry"}) {
        SCOPED_TRACE(way);
        Fight();
        Game().Win();
        Play("wait 1");
        for (const char* button : {"buttonPause", way}) {
            if (play.CanTap(button)) Play(fmt::format("tap {} \n wait 0.5", button));
        }
        Play("until popup PopupEndgameLandscape");
        EXPECT_EQ(Player().HighestLevel(), 10);
        Leave("btnJUSTCLAIM buttonNoThanks");
    }
}

// The statue falls while the pause menu comes in. The win is kept whether the menu's Quit or Retry is then tapped, if
// either still can be, and the menu gives way to the end popup rather than stopping its clock.
TEST_F(BattlePopupsTest, AWinAsThePauseMenuComesInIsKeptAndItsPopupFollows) {
    level.id = 10;
    for (const char* way : {"btnQuit", "btnRetry"}) {
        SCOPED_TRACE(way);
        Fight();
        Play("tap buttonPause \n wait 0.1");
        Strike(*Game().enemyGoal, 1e6f);
        for (int frame = 0; frame < 30; ++frame) Play("wait 0.02");
        if (play.CanTap(way)) Play(fmt::format("tap {} \n wait 2", way));
        EXPECT_EQ(Player().HighestLevel(), 10);
        EXPECT_TRUE(ChapterData::Instance().IsLevelUnlockedIn(1, 10, STORYMODE::NORMAL));
        if (const GameManager* battle = GameManager::Existing(); !battle || !battle->IsOver()) {
            ADD_FAILURE() << "the battle was left before its popup";
            continue;
        }
        Play("until popup PopupEndgameLandscape 5");
        EXPECT_FALSE(play.HasPopup("PopupPause"));
        Leave("btnJUSTCLAIM buttonNoThanks");
        EXPECT_EQ(Player().HighestLevel(), 10) << "recorded once";
    }
}

// What a result records is saved in the frame that fixes it, so a game closed before the end popup starts again with
// it, once, and nothing of the popup comes back.
TEST_F(BattlePopupsTest, AResultIsKeptByAGameClosedBeforeItsPopup) {
    level.id = 10;
    const struct {
        PLAYER_STATUS status;
        int highestLevel, highestEndless;
    } cases[]{{PLAYING_STORY, 10, 0}, {PLAYING_ENDLESS, 10, 1}};
    for (const auto& [status, highestLevel, highestEndless] : cases) {
        SCOPED_TRACE(EnumName(status));
        Fight(status);
        Strike(*Game().enemyGoal, 1e6f);
        Play("wait 1");
        Start();
        Play("wait 5");
        EXPECT_EQ(Player().HighestLevel(), highestLevel);
        EXPECT_EQ(Player().HighestEndlessLevel(), highestEndless);
        EXPECT_TRUE(ChapterData::Instance().IsLevelUnlockedIn(1, 10, STORYMODE::NORMAL));
        EXPECT_THAT(play.Popups(), testing::IsEmpty());
    }
}

// Once a choice on the popup is made, what it pays is the player's even if the game closes before the reward overlay
// has credited it; and it is paid once, by the overlay or at the next start.
TEST_F(BattlePopupsTest, AChoiceIsPaidOnceWhereverTheGameClosesAfterIt) {
    level.id = 10;
    const struct {
        const char* taps;
        double seconds;  // from the last tap to the close
        int gold, gems;
    } cases[]{
        {"btnJUSTCLAIM", 6, 301, 3},                   // at the ad bonus's offer
        {"btnJUSTCLAIM buttonNoThanks", 0.5, 301, 3},  // in the overlay's show
        {"btnX2 video", 0.5, 602, 6},
        {"btnJUSTCLAIM buttonNoThanks", 3, 301, 3},  // after the overlay has paid
    };
    for (const auto& [taps, seconds, gold, gems] : cases) {
        SCOPED_TRACE(fmt::format("{}, closed {} s later", taps, seconds));
        Finish(PLAYING_STORY, WIN);
        for (const std::string& tap : Split(taps, ' '))
            Play(tap == "video" ? "press AdCard/btnContinue" : "press " + tap);
        play.Wait(seconds);
        for (int start = 0; start < 2; ++start) {
            Start();
            Play("wait 1");
            EXPECT_EQ(Player().Gold(), gold);
            EXPECT_EQ(Player().Gem(), gems);
        }
    }
}

// Twelve endless levels give one power-up of chance, which their halved rewards list as one, not as a zero that pays
// nothing.
TEST_F(BattlePopupsTest, AnEndlessWinListsAndPaysItsSinglePowerUp) {
    level.winRewards = {GameReward::Gold(301), *GameReward::Parse("booster-rand_1")};
    const auto powerUps = [] {
        int owned = 0;
        for (const Powerup& powerup : PowerupData::Instance().Powerups) owned += powerup.Amount();
        return owned;
    };
    Finish(PLAYING_ENDLESS, WIN);
    const int before = powerUps();
    std::vector<std::string> tiles;
    for (const WidgetReport& widget : InspectWidgets()) {
        if (widget.path.find("/rewardRect/") != std::string::npos && !widget.text.empty()) tiles.push_back(widget.text);
    }
    EXPECT_THAT(tiles, testing::Contains(testing::HasSubstr("X1")));
    EXPECT_THAT(tiles, testing::Not(testing::Contains(testing::HasSubstr("X0"))));
    Leave("btnJUSTCLAIM buttonNoThanks");
    EXPECT_EQ(powerUps(), before + 1);
    EXPECT_EQ(Player().Gold(), 150);
}

TEST_F(BattlePopupsTest, AnAbandonedBattleStandsStillBehindTheAd) {
    Fight(PLAYING_ENDLESS);
    Play("tap btnSuport \n wait 120 \n tap buttonPause \n wait 1 \n tap btnQuit");
    EXPECT_FALSE(Game().isPlaying());
    EXPECT_FALSE(Player().x2Speed);
    EXPECT_EQ(Leave("video"), Const::SCENE_HOME);
    EXPECT_EQ(TimeScale(), 1);
}

}  // namespace
}  // namespace game
