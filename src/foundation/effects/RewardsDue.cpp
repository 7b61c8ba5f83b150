#include "foundation/effects/RewardsDue.h"

#include <map>
#include <optional>

#include "battle_ui/powerups/PowerupData.h"
#include "engine/storage/Settings.h"
#include "foundation/effects/CollectReward.h"
#include "foundation/player/PlayerData.h"
#include "foundation/saving/Saved.h"
#include "online/account/FacebookLoginManager.h"
#include "progression/skins/SkinShardData.h"

namespace game {
namespace {

// What one list can pay of each kind at most, whatever gave it. Gold and gems: the most that anything hands out at
// once, the shop's last gold pack and its last gem pack, which no battle's claim reaches even multiplied by a video
// and the Strength Pack's rate (a test holds the shop's packs to them). The rest lie far beyond the 20 shards of the
// shard currency or of a skin, the 8 random power-ups and the one star that the most generous give, and short of
// unlocking every skin at once.
constexpr int kMostGold = 150'000;
constexpr int kMostGems = 2'000;
constexpr int kMostShards = 1'000;
constexpr int kMostSkinShards = 200;
constexpr int kMostPowerups = 1'000;
constexpr int kMostStars = 60;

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

}  // namespace

int MostOneListPays(REWARDTYPE type) {
    switch (type) {
        case REWARDTYPE::GOLD: return kMostGold;
        case REWARDTYPE::GEM: return kMostGems;
        case REWARDTYPE::TITAN: return kMostShards;
        case REWARDTYPE::STAR: return kMostStars;
        case REWARDTYPE::BOOSTER:
        case REWARDTYPE::BOOSTERRANDOM: return kMostPowerups;
        case REWARDTYPE::SKINSHARD: return kMostSkinShards;
    }
    return 0;  // a kind that the game does not know
}

namespace {

// Whether a reward is one that the game can hand out: a known kind, a positive amount within what the tables pay, and
// ids that the crediting knows.
bool CanBeReward(const GameReward& reward) {
    return reward.VALUE > 0 && reward.VALUE <= MostOneListPays(reward.TYPE) && HasKnownIds(reward);
}

// Why the list cannot be what one reward pays, or null when it can: each entry can be a reward, and what it pays of
// each kind, all its entries together (the random power-ups with the chosen ones), is no more than one list pays.
std::optional<std::string> Misfit(const RewardList& rewards) {
    if (const auto bad = std::ranges::find_if_not(rewards, CanBeReward); bad != rewards.end()) {
        return fmt::format("a reward of kind {} and amount {} cannot be", ToInt(bad->TYPE), bad->VALUE);
    }
    std::map<REWARDTYPE, long long> sums;
    for (const GameReward& reward : rewards) {
        const REWARDTYPE kind = reward.TYPE == REWARDTYPE::BOOSTERRANDOM ? REWARDTYPE::BOOSTER : reward.TYPE;
        sums[kind] += reward.VALUE;  // each at most a billion, and a list of them far short of overflowing
    }
    for (const auto& [kind, sum] : sums) {
        if (sum > MostOneListPays(kind))
            return fmt::format("its rewards of kind {} come to {}, beyond one list", ToInt(kind), sum);
    }
    return std::nullopt;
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
    if (const auto misfit = Misfit(*rewards)) {
        return Log::Error("[REWARD] Dropped what was owing under {}: {}", key, *misfit);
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
