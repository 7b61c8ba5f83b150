#pragma once

#include <string>

#include "engine/anim/Skeleton.h"
#include "foundation/Prelude.h"

namespace game {

// A pooled effect whose skeleton plays `activeAnimation` once.
class SkeletalEffect : public Component {
public:
    void Configure(const Config& fields) override { fields.Read("activeAnimation", activeAnimation); }

protected:
    Skeleton& GetSkeleton() const { return GetNode().Get<Skeleton>(); }

    std::string activeAnimation;
};

// An effect that goes back to the pool when its animation ends.
class StrikeEffect : public SkeletalEffect {
public:
    void OnEnable() override {
        GetSkeleton().PlayOnce(activeAnimation, [this] { Despawn(GetNode()); });
    }
};

class StormEffect : public StrikeEffect {};
class DivinePunishmentEffect : public StrikeEffect {};

// A shell of ice that grows around a unit and holds its last pose.
class FreezeEffect : public SkeletalEffect {
public:
    void OnEnable() override { GetSkeleton().PlayOnce(activeAnimation); }

    // Starts the time to its end afresh.
    void SetEffect(int order, float duration) {
        GetSkeleton().sortingOrder = order;
        end_.Stop();
        end_ = Delay(duration, [this] { Despawn(GetNode()); });
    }

private:
    Task end_;
};

class FreezeEnemyEffect : public FreezeEffect {};
class FreezePlayerEffect : public FreezeEffect {};

}  // namespace game
