/*
 * Tells analytics, the achievements and the lessons how a battle begins and ends. Each report
 * splits on the play context: a story battle is reported by level id and mode, and any other by
 * its play status. Story results also carry a summary that is gathered from the battle's
 * singletons at the moment of the call, so the counts must still stand then.
 */
#include "battle/flow/BattleReport.h"

#include "battle/GameManager.h"
#include "battle/army/PlayerControl.h"
#include "battle/flow/Context.h"
#include "battle/flow/Lessons.h"
#include "battle/levels/Level.h"
#include "battle/stats/Character.h"
#include "battle_ui/powerups/BoosterManager.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/data/DataManager.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "shop/tasks/AchievementManager.h"

namespace game {

namespace {

// The tasks that merely starting a battle advances, whatever its result. A status without a task
// gives an empty list, so the caller's loop does nothing.
std::vector<ACHIEVEMENTTYPE> TasksForPlaying(PLAYER_STATUS status) {
    using enum ACHIEVEMENTTYPE;
    switch (status) {
        case PLAYER_STATUS::PLAYING_TOURNAMENT: return {DAILY_play_tournament};
        case PLAYER_STATUS::PLAYING_PVP: return {DAILY_play_pvp, ACHIVEMENT_complete_pvp};
        case PLAYER_STATUS::PLAYING_DAILY_COMBAT: return {DAILY_play_combat};
        case PLAYER_STATUS::PLAYING_DAILY_SURVIVAL: return {DAILY_play_survival};
        default: return {};
    }
}

BattleSummary Summarize(const Level& level) {
    const PlayerControl& player = PlayerControl::Instance();
    BattleSummary summary;
    summary.level = level.id;
    summary.playTime = GameManager::Instance().playingTime;
    // Entries are written in the order of kTrainableTypes and carry no type of their own, so the
    // position in the list tells which unit an entry is about. The list needs a place for each of
    // those types.
    std::ranges::transform(kTrainableTypes, summary.troops.begin(), [&](UnitType type) {
        return BattleSummary::Troops{player.unitsBuilt[type], player.unitsDead[type],
                                     DataManager::Instance().Character(type).LEVEL()};
    });
    summary.statueLevel = UnitUpgrade::Instance().StatueLevels();
    summary.orderRetreat = player.OrderRetreatTimes;
    summary.orderDefense = player.OrderDefenseTimes;
    summary.orderAttack = player.OrderAttackTimes;
    summary.populationMax = player.MaxPopulation;
    summary.powerupUse = BoosterManager::Instance().PowerupUse();
    return summary;
}

}  // namespace

void ReportBattleStart(const Level& level) {
    const GlobalEventManager& events = GlobalEventManager::Instance();
    if (InStory()) return events.OnPlayLevel(level.id, level.mode);
    events.OnPlayBattle(PlayStatus());
    for (const auto task : TasksForPlaying(PlayStatus())) AchievementManager::Instance().UpdateAchivement(task, true);
}

// Must run before the win is recorded: the lessons are marked complete while the highest level is
// still one below this level, and recording a first clear raises it.
void ReportWin(const Level& level) {
    const GlobalEventManager& events = GlobalEventManager::Instance();
    if (!InStory()) return events.OnWinBattle(PlayStatus());
    events.OnWinLevel(level.id, level.mode);
    Lessons::OnStoryWin();
    events.OnLevelWin(Summarize(level));
}

void ReportLoss(const Level& level) {
    const GlobalEventManager& events = GlobalEventManager::Instance();
    if (!InStory()) return events.OnLoseBattle(PlayStatus());
    events.OnLoseLevel(level.id, level.mode);
    events.OnLevelLose(Summarize(level));
}

}  // namespace game
