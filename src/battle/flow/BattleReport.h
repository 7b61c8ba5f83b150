#pragma once

namespace game {

struct Level;

// What analytics and the daily tasks hear of a battle.
void ReportBattleStart(const Level& level);
void ReportWin(const Level& level);
void ReportLoss(const Level& level);

}  // namespace game
