#pragma once

#include "foundation/GlobalSetting.h"

// Short questions about the play context that the battle was entered with.
namespace game {

inline PLAYER_STATUS PlayStatus() {
    return GlobalSetting::Instance().STATUS;
}

inline bool InStory() {
    return PlayStatus() == PLAYER_STATUS::PLAYING_STORY;
}

inline bool InEndless() {
    return PlayStatus() == PLAYER_STATUS::PLAYING_ENDLESS;
}

inline bool InDailyChallenge() {
    return PlayStatus() == PLAYER_STATUS::PLAYING_DAILY_COMBAT || PlayStatus() == PLAYER_STATUS::PLAYING_DAILY_SURVIVAL;
}

inline bool InPvpMode() {
    return GlobalSetting::Instance().CheckMode(PLAY_MODE::PVP);
}

}  // namespace game
