#include "battle_ui/results/BattleRewards.h"

#include "battle/stats/CharacterData.h"
#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/saving/SavedNumbers.h"

namespace game {
namespace {

using enum GameResult;

constexpr int kDailyChallengeGold = 1500;

// Endless play lists half of what its level gives. A reward of one stays one: its half, rounded up, rather than a
// tile of zero that pays nothing.
int Halved(int value) {
    return value > 1 ? value / 2 : value;
}

RewardList Listed(GameResult outcome, const Level& played, PLAYER_STATUS mode) {
    using enum PLAYER_STATUS;
    if (outcome == TIE || outcome == GameResult::NONE || mode == NONE) return {};
    if (mode == PLAYING_DAILY_COMBAT || mode == PLAYING_DAILY_SURVIVAL) {
        return outcome == WIN ? RewardList{GameReward::Gold(kDailyChallengeGold)} : RewardList{};
    }
    if (outcome == LOSE) return played.loseRewards;
    RewardList won = played.winRewards;
    if (mode == PLAYING_ENDLESS) {
        for (GameReward& reward : won) reward.VALUE = Halved(reward.VALUE);
    }
    return won;
}

}  // namespace

RewardList BattleRewards(GameResult outcome, const Level& played, PLAYER_STATUS mode) {
    RewardList rewards = Listed(outcome, played, mode);
    const double earnRate = SavedNumbers::kGoldEarnRate.Read();
    for (GameReward& reward : rewards) {
        if (reward.TYPE != REWARDTYPE::GOLD) continue;
        const double researched = std::trunc(CharacterData::Instance().PLayingGold(static_cast<float>(reward.VALUE)));
        reward.VALUE = TruncateToInt((reward.VALUE + researched) * earnRate);
    }
    return rewards;
}

}  // namespace game
