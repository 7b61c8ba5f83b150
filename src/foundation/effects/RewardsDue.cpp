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
        if (DuesWait()) {
            SetAside();
        } else {
            Log::Info("[REWARD] Crediting what was still owing under {} before owing more", key);
            Pay();
        }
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

namespace {

// Each list that waits has a key of its own, numbered from 0, so that each is judged on its own when it is paid.
constexpr std::string_view kWaitingPrefix = "REWARDS_DUE_WAITING_";

std::string WaitingKey(int number) {
    return fmt::format("{}{}", kWaitingPrefix, number);
}

// Oldest first. Crediting raises events, whose listeners may set aside more, which goes to the first free number.
void PayWaiting() {
    for (int number = 0; The<Settings>().HasKey(WaitingKey(number)); ++number) {
        const std::string waiting = WaitingKey(number);
        RewardsDue{waiting}.Pay();
    }
}

}  // namespace

bool DuesWait() {
    const FacebookLoginManager* login = FacebookLoginManager::Existing();
    return login && !login->DeviceCopyKept();
}

void RewardsDue::SetAside() const {
    Settings& settings = The<Settings>();
    if (!settings.HasKey(key)) return;
    int free = 0;
    while (settings.HasKey(WaitingKey(free))) ++free;
    Log::Info("[REWARD] What was owing under {} waits for the copy of the progress that is kept", key);
    settings.SetString(WaitingKey(free), settings.GetString(key));
    Forget();
}

void RewardsDueAtStart::OnStart() {
    FacebookLoginManager* login = FacebookLoginManager::Existing();
    if (DuesWait()) {
        // The battles and the overlay of this run owe under these keys; only what they hold of their own may go.
        for (const RewardsDue& due : {kDueFromOverlay, kDueFromClaim}) due.SetAside();
    } else {
        PayWaiting();
        for (const RewardsDue& due : {kDueFromOverlay, kDueFromClaim}) due.Pay();
    }
    // What is under way in this run pays by its own hand, into the device's copy once it is kept, and what waits
    // is paid then; a later login that leaves the question open again sets more aside, for the next keeping.
    if (login) login->deviceCopyKept.Subscribe(*this, [] { PayWaiting(); });
}

}  // namespace game
