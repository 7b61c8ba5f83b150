#include "foundation/effects/RewardsDue.h"

#include "battle_ui/powerups/PowerupData.h"
#include "engine/storage/Settings.h"
#include "foundation/effects/CollectReward.h"
#include "foundation/player/PlayerData.h"
#include "foundation/saving/Saved.h"
#include "online/account/FacebookLoginManager.h"
#include "progression/skins/SkinShardData.h"

namespace game {
namespace {

// Far beyond what any table pays of power-ups, shards or stars, even multiplied by a video; a count beyond it can
// only be damage, and each random power-up takes a draw.
constexpr int kMostOfAnItem = 10'000;

bool IsUnitOfShards(int id) {
    return id == GameReward::kRandom || (id >= ToInt(UnitType::MINER) && id <= ToInt(UnitType::GIANT));
}

bool HasKnownIds(const GameReward& reward) {
    switch (reward.TYPE) {
        case REWARDTYPE::BOOSTER: return PowerupData::Instance().GetData(reward.ID1) != nullptr;
        case REWARDTYPE::SKINSHARD:
            return (reward.ID1 == GameReward::kRandom ||
                    SkinShardData::TakesShards(static_cast<UnitSkin>(reward.ID1))) &&
                   IsUnitOfShards(reward.ID2);
        default: return true;
    }
}

int MostOf(REWARDTYPE type) {
    switch (type) {
        case REWARDTYPE::GOLD:
        case REWARDTYPE::GEM:
        case REWARDTYPE::TITAN: return PlayerData::kMaxCurrency;
        case REWARDTYPE::STAR:
        case REWARDTYPE::BOOSTER:
        case REWARDTYPE::BOOSTERRANDOM:
        case REWARDTYPE::SKINSHARD: return kMostOfAnItem;
    }
    return 0;  // a kind that the game does not know
}

// Whether a reward is one that the game can hand out: a known kind, a positive amount within what the wallet holds
// and the tables pay, and ids that the crediting knows.
bool CanBeReward(const GameReward& reward) {
    return reward.VALUE > 0 && reward.VALUE <= MostOf(reward.TYPE) && HasKnownIds(reward);
}

}  // namespace

void RewardsDue::Owe(const RewardList& rewards) const {
    if (The<Settings>().HasKey(key)) {
        Log::Info("[REWARD] Crediting what was still owing under {} before owing more", key);
        Pay();
    }
    SavedJson{key}.Save(ToJson(rewards));
}

void RewardsDue::Forget() const {
    The<Settings>().DeleteKey(key);
}

void RewardsDue::Pay() const {
    const auto rewards = SavedJson{key}.Load<RewardList>();
    Forget();  // first: crediting raises events, whose listeners may owe the next list
    if (!rewards) return;
    if (const auto bad = std::ranges::find_if_not(*rewards, CanBeReward); bad != rewards->end()) {
        return Log::Error("[REWARD] Dropped what was owing under {}: a reward of kind {} and amount {} cannot be", key,
                          ToInt(bad->TYPE), bad->VALUE);
    }
    Log::Info("[REWARD] Crediting what was left owing under {}", key);
    CollectReward::Claim(CollectReward::Drawn(*rewards));
}

void RewardsDueAtStart::OnStart() {
    const auto payAll = [] {
        for (const RewardsDue& due : {kDueFromOverlay, kDueFromClaim}) due.Pay();
    };
    FacebookLoginManager* login = FacebookLoginManager::Existing();
    if (!login || login->DeviceCopyKept()) return payAll();
    login->deviceCopyKept.Subscribe(*this, [this, login, payAll] {
        login->deviceCopyKept.Unsubscribe(*this);
        payAll();
    });
}

}  // namespace game
