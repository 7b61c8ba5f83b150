#pragma once

#include "foundation/saving/Saved.h"
#include "online/backend/Sync.h"

namespace game {

// Gold for a video: three a day, shared by the shop's button and the free-coins popup.
inline constexpr int kFreeGoldPerDay = 3;
inline constexpr DailyCounter kFreeGoldVideos{Sync::FREEGOLD, "LAST_DAY_FREE_GOLD", kFreeGoldPerDay};
inline constexpr int kFreeGoldAmount = 1000;

inline bool FreeGoldLeft() {
    return kFreeGoldVideos.HasLeft();
}

// Pays one watched video: the gold, its report, and the day's count, saved and synced.
void GrantFreeGold();

}  // namespace game
