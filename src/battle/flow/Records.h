#pragma once

#include "battle/BattleTypes.h"
#include "battle/levels/Level.h"

namespace game {

// What a result earns for good (progress, stars, records, rank points, the tournament's state) is saved in the frame
// that fixes it, so that nothing that leaves the battle before its end popup (a retry, a quit, the window closed or
// the game killed) can lose it. So is what the battle pays as its plain claim, which stays owed until a way out of the
// popup pays, or else is paid at the next start. Called once per battle.
void RecordResult(GameResult result, const Level& played);

}  // namespace game
