#pragma once

// The moments at which the first story battles start, advance and finish their tutorials.
namespace game::Lessons {

void OnLevelMessageConfirmed();

// Whenever a side turns to attack. Only the first attack of a battle, whoever gives it, has its lesson or gift.
void OnAttack(bool byEnemy);

// Before each of the player's attack orders takes effect.
void OnPlayerAttackOrder();

void OnWaveSent(int waveNumber);
void OnStoryWin();

}  // namespace game::Lessons
