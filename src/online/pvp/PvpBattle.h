#pragma once

namespace game {

// Loads the battle of the PvP level that has been left in PvpLevelData. The battle starts under no popup: whatever is
// still open over the menu goes with the menu, closed without the steps of its own.
void LoadPvpBattle();

// Has the field of that battle drawn ahead while the fade before it runs.
void DrawPvpBattlefieldAhead();

}  // namespace game
