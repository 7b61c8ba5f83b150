// When the enemy attacks, holds and pulls back.

#include "battle/GameManager.h"
#include "battle/army/PlayerControl.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/flow/Context.h"
#include "battle/flow/Lessons.h"
#include "battle/levels/Level.h"
#include "battle/statue/Goal.h"
#include "battle_ui/hud/GameUIManager.h"
#include "home/story/ChapterData.h"

namespace game {

namespace {

constexpr float kEmptyFieldPower = 0.1f;
constexpr int kLastLevelOfGrace = 2;  // until it is won, the enemy never decides to attack
constexpr float kWarningSeconds = 4;
constexpr char attackClip[] = "battle/enemy_attack";

}  // namespace

// Stores the fighters' summed power as the baseline that DecideWhichOrderToGive divides by to see
// how much of the army is left.
void EnemyControl::SetInitialPower() {
    intitalPower = 0;
    for (const UnitType type : kFighterTypes) intitalPower += unitPower[type];
}

// With an enemy statue, its own flag tells whether the call is still open. Without one the wave
// count decides: after 2 of 3 waves a call is possible, after 3 it is not.
bool EnemyControl::canCallReinforcement() const {
    const Goal* statue = GameManager::Instance().enemyGoal;
    return statue ? !statue->reinforcementCalled : waveNumber < levelData->waveNumber;
}

// The ratios may be infinite, or with both powers 0 no number, which passes no threshold.
GlobalOrder EnemyControl::DecideWhichOrderToGive() const {
    const PlayerControl& player = PlayerControl::Instance();
    if (player.globalOrder == GlobalOrder::ATTACK && canCallReinforcement()) {
        // The lower value decides. With 0.3 and 0.5 and a baseline of 40, an army down to 10
        // stands at 0.25 and retreats. This test precedes the peace test, so a retreat is possible
        // during peace too.
        const float threshold = std::min(levelData->GetRetreatValue(1), levelData->GetRetreatValue(2));
        if (EnemyPower() / intitalPower < threshold) return GlobalOrder::RETREAT;
    }
    if (!IsPeaceOver() || !ChapterData::Instance().IsLevelUnlockedIn(1, kLastLevelOfGrace, STORYMODE::NORMAL)) {
        return GlobalOrder::DEFEND;
    }
    // The higher value decides. With 1.2 and 1.5, a power of 30 against 20 attacks and 28 against
    // 20 holds. The second test covers a player with next to no army, including the case where
    // both powers are 0.
    const float threshold = std::max(levelData->GetAttackValue(1), levelData->GetAttackValue(2));
    const bool attack = EnemyPower() / player.PlayerPower() >= threshold || player.PlayerPower() <= kEmptyFieldPower;
    return attack ? GlobalOrder::ATTACK : GlobalOrder::DEFEND;
}

void EnemyControl::SetGlobalOrder(GlobalOrder order) {
    // The AI gives its order again on each frame of play. Without this test an attack would redraw
    // the pvp tactic and repeat its other effects every frame.
    if (order == previousOder) return;
    previousOder = order;
    OrderAll(order);
    if (order == GlobalOrder::ATTACK) return OnAttackOrdered();
    if (Goal* statue = GameManager::Instance().playerGoal) statue->inDanger = false;
}

void EnemyControl::OnAttackOrdered() {
    GameManager& game = GameManager::Instance();
    Lessons::OnAttack(true);
    WarnOfAttack();
    if (game.Level_Type() == LevelType::kPvP) {
        // A player's giant on the field makes GIANT the requirement for the new tactic.
        RandomTactic(game.GetPlayerTypeUnitList(UnitType::GIANT).empty() ? UnitType::GOAL : UnitType::GIANT);
    }
    if (InEndless() || InDailyChallenge()) game.CheckInstantTroops();
}

void EnemyControl::WarnOfAttack() {
    // The flag stays set until the delay below clears it, so a second attack within four seconds
    // neither replays the clip nor cuts the warning short.
    if (std::exchange(warningSound, true)) return;
    SoundManager::Instance().PlaySfxNoRewind(attackClip);
    GameUIManager::Instance().SetAttackWarning(true);
    Delay(kWarningSeconds, [this] {
        GameUIManager::Instance().SetAttackWarning(false);
        warningSound = false;
    });
}

}  // namespace game
