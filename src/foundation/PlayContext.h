#pragma once

namespace game {

// The screen that the app is on.
enum class GAMESCREEN { LOADING, HOME, GAME, LEVEL, CHAPTER };

// Which way into battle the player took.
enum class PLAYER_STATUS {
    NONE = 0,
    PLAYING_STORY = 1,
    PLAYING_CONQUER = 2,
    PLAYING_TOURNAMENT = 3,
    PLAYING_DAILY_COMBAT = 4,
    PLAYING_DAILY_SURVIVAL = 6,
    PLAYING_ENDLESS = 8,
    PLAYING_PVP = 9,
};

// Whether the enemy is an opponent with an army of his own or a level from a table.
enum class PLAY_MODE { NONE, PVP, PVE };

// The difficulties of a story level, in the order in which they open.
enum class STORYMODE { NORMAL, HARD, INSANE };

}  // namespace game
