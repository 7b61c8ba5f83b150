#pragma once

#include "battle/BattleTypes.h"
#include "battle/levels/Level.h"
#include "battle_ui/rewards/GameReward.h"
#include "foundation/GlobalSetting.h"

namespace game {

// What a battle's end lists and pays as its plain claim in a mode: the level's rewards for its
// outcome (halved in endless play, a set purse in the daily challenges, nothing for a tie), with the gold raised by
// the technology and then by the earn rate. The result's frame owes it and the end popup lists it, so the two agree.
RewardList BattleRewards(GameResult outcome, const Level& played, PLAYER_STATUS mode);

}  // namespace game
