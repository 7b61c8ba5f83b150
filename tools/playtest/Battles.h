#pragma once

#include "battle/levels/Level.h"
#include "playtest/Playthrough.h"

// Ways into a battle that pass by the menus, for tests, benchmarks and pictures.
namespace game {

// An ordinary level on which nothing happens by itself: no miners, no clock and an enemy that buys nothing.
Level QuietLevel();

// Sets the play context, leaves `level` where that status expects it and loads the battle, which is set up on return.
// The PvP statuses get a new opponent.
void EnterBattle(Playthrough& play, const Level& level, PLAYER_STATUS status = PLAYER_STATUS::PLAYING_STORY);

// Waits out the opening pan and confirms the level message, if there is one.
void PassIntro(Playthrough& play);

// The running battle, as the command `battle` answers.
Json DescribeBattle();

}  // namespace game
