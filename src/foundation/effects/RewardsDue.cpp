#include "foundation/effects/RewardsDue.h"

#include "engine/storage/Settings.h"
#include "foundation/effects/CollectReward.h"
#include "foundation/saving/Saved.h"

namespace game {

void RewardsDue::Owe(const RewardList& rewards) const {
    SavedJson{key}.Save(ToJson(rewards));
}

void RewardsDue::Forget() const {
    The<Settings>().DeleteKey(key);
}

void RewardsDueAtStart::OnStart() {
    for (const RewardsDue& due : {kDueFromOverlay, kDueFromClaim}) {
        if (const auto rewards = SavedJson{due.key}.Load<RewardList>()) {
            Log::Info("[REWARD] Crediting what was left owing under {}", due.key);
            CollectReward::Claim(CollectReward::Drawn(*rewards));
        }
        due.Forget();
    }
}

}  // namespace game
