/*
 * Counts progress towards a task's target and moves its state from counting, to claimable, to
 * claimed or back to counting. A continuous task's `endValue` must already lie above its progress,
 * because Count marks it claimable on an exact match.
 */
#include "shop/tasks/Achievement.h"

#include <limits>

namespace game {

Achievement Achievement::FromConfig(const Config& fields) {
    const int target = fields.Get<int>("endValue");
    return {.type = fields.Get<ACHIEVEMENTTYPE>("type"),
            .startValue = target,
            .endValue = target,
            .content_key = fields.Get<std::string>("content_key"),
            .continuous = fields.Get("continuous", false),
            .reward = fields.Get<GameReward>("reward"),
            .picture = fields.Get<std::string>("picture")};
}

void Achievement::UpdateEndValue(int progress) {
    if (startValue == 0) {
        endValue = 0;
        return;
    }
    const int targetsReached = progress / startValue;  // whole ones: the next target is the next multiple
    // With a base of 10, progress 20 or 23 gives 2 whole targets and a new target of 30. The 1.0
    // keeps the arithmetic in double, where the product cannot overflow an int.
    endValue = TruncateToInt(startValue * (targetsReached + 1.0));
}

void AchievementData::Count(const Achievement& definition) {
    if (status != ACHIEVEMENTSTATUS::PROCESS && !definition.continuous) return;
    if (progress < std::numeric_limits<int>::max()) ++progress;
    if (progress == definition.endValue) status = ACHIEVEMENTSTATUS::CANRECEIVE;
}

void AchievementData::Claim(Achievement& definition) {
    status = definition.continuous ? ACHIEVEMENTSTATUS::PROCESS : ACHIEVEMENTSTATUS::RECEIVED;
    if (definition.continuous) definition.UpdateEndValue(progress);
}

}  // namespace game
