/*
 * Writes down what a finished battle changes for good. RecordResult first updates progress, by
 * result and then by play status, and afterwards notes the rewards that are owed. Story and
 * endless wins raise their own highest level, PvP and conquer wins add rank points, and a
 * tournament keeps its state in PvpLevelData. Most of these steps add to a stored value, so they
 * must not run twice for one battle.
 */
#include "battle/flow/Records.h"

#include "battle/flow/Context.h"
#include "battle_ui/results/BattleRewards.h"
#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/effects/RewardsDue.h"
#include "foundation/player/PlayerData.h"
#include "home/story/ChapterData.h"
#include "online/backend/PlayFapManager.h"
#include "online/pvp/PvpLevelData.h"
#include "shop/tasks/AchievementManager.h"

namespace game {
namespace {

using enum PLAYER_STATUS;

constexpr int kPvpWinPoints = 3;
constexpr int kTiePoints = 1;
constexpr int kLastTutorialLevel = 2;

void NoteFirstWin(const Level& level) {
    if (level.id > kLastTutorialLevel) The<Settings>().SetInt("FIRST_WIN", 0);
}

void RecordFirstClear(const Level& level) {
    PlayerData& player = PlayerData::Instance();
    // A replay stops here, so neither the highest level nor the chapter tasks below move again for
    // a level already cleared.
    if (level.id <= player.HighestLevel()) return;
    player.SetHighestLevel(player.HighestLevel() + 1);
    PlayFapManager::Instance().SendKeys({Const::HIGHEST_LEVEL});

    AchievementManager& tasks = AchievementManager::Instance();
    constexpr int kChapter = ChapterData::kLevelsPerChapter;
    if (level.id == kChapter) tasks.UpdateAchivement(ACHIEVEMENTTYPE::ACHIEVEMENT_complete_chapter_1, false);
    if (level.id == 2 * kChapter) tasks.UpdateAchivement(ACHIEVEMENTTYPE::ACHIEVEMENT_complete_chapter_2, false);
}

void RecordStoryWin(const Level& level) {
    NoteFirstWin(level);
    RecordFirstClear(level);
    // Comes after RecordFirstClear, so that a chapter task completed by this win is part of the
    // save.
    AchievementManager::Save(true);
    ChapterData::Instance().Set(level.id, level.mode);
}

void RecordEndlessWin(const Level& level) {
    NoteFirstWin(level);
    PlayerData& player = PlayerData::Instance();
    player.SetHighestEndlessLevel(player.HighestEndlessLevel() + 1);
    PlayFapManager::Instance().SendKeys({Const::HIGHEST_ENDLESS_LEVEL});
    AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::DAILY_pass_campaign, true);
    AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::ACHIVEMENT_complete_campaign, true);
}

void AddRankPoints(int points) {
    PlayerData& player = PlayerData::Instance();
    // Widened before the addition, as the sum of two ints could overflow before the setter gets to
    // limit it.
    player.SetRANKPOINT(static_cast<long long>(player.RANKPOINT()) + points);  // which stops at the largest int
}

// A knock-out round that is not won ends the tournament.
void LeaveTournament() {
    PvpLevelData& pvp = PvpLevelData::Instance();
    pvp.isLosing = true;
    pvp.tournamentOpponentList.clear();
}

// Anything but a win, a tie included, ends the run and clears the opponents. A win before the
// final sets no flag, and the state is saved in each case.
void RecordTournament(GameResult result) {
    PvpLevelData& pvp = PvpLevelData::Instance();
    if (result != GameResult::WIN) {
        LeaveTournament();
    } else if (pvp.PlaysFinal()) {
        pvp.isWinning = true;
    }
    pvp.SaveTournament(false);
}

void RecordWin(const Level& level) {
    switch (PlayStatus()) {
        case PLAYING_STORY: return RecordStoryWin(level);
        // A conquer win marks the opponent as beaten and then falls through to earn the same 3
        // points as a PvP win.
        case PLAYING_CONQUER: PvpLevelData::Instance().SetDefeatedCurrentOpponent(); [[fallthrough]];
        case PLAYING_PVP: return AddRankPoints(kPvpWinPoints);
        case PLAYING_TOURNAMENT: return RecordTournament(GameResult::WIN);
        case PLAYING_ENDLESS: return RecordEndlessWin(level);
        case PLAYING_DAILY_COMBAT:
        case PLAYING_DAILY_SURVIVAL:
        case NONE: return;
    }
}

void RecordProgress(GameResult result, const Level& played) {
    switch (result) {
        case GameResult::WIN: return RecordWin(played);
        case GameResult::LOSE:
            // Outside a tournament a loss changes no progress.
            if (PlayStatus() == PLAYING_TOURNAMENT) RecordTournament(result);
            return;
        case GameResult::TIE:
            // A tie's page opens in every mode, and in every mode it is worth a rank point.
            if (PlayStatus() == PLAYING_TOURNAMENT) RecordTournament(result);
            return AddRankPoints(kTiePoints);
        case GameResult::NONE: return;
    }
}

// The end popup pays in the place of what is owed; a tile of nothing pays nothing.
void OweRewards(GameResult result, const Level& played) {
    RewardList owed = BattleRewards(result, played, PlayStatus());
    // Empty tiles go first, so a battle that pays nothing leaves no debt behind.
    std::erase_if(owed, [](const GameReward& reward) { return reward.VALUE <= 0; });
    if (!owed.empty()) kDueFromClaim.Owe(owed);
}

}  // namespace

void RecordResult(GameResult result, const Level& played) {
    RecordProgress(result, played);
    OweRewards(result, played);
}

}  // namespace game
