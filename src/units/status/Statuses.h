#pragma once

#include "units/base/UnitBase.h"
#include "units/status/StatusInfomation.h"

namespace game {

// Stops the unit where it stands.
class STUN : public StatusInfomation {
public:
    explicit STUN(UnitBase& target) : StatusInfomation(Status::STUN, target, 2) {}
    void ApplyStatus() override;
    void ClearStatus() override;

private:
    float rateBefore_ = 1;
    Handle<Node> vfx;
};

// Weakens the unit's blows.
class POISON : public StatusInfomation {
public:
    explicit POISON(UnitBase& target) : StatusInfomation(Status::POISON, target, 5) {}
    void ApplyStatus() override;
    void ClearStatus() override;

private:
    float minimizedBefore_ = 0;
    Handle<StatusOrder> vfx;
};

// Halves the speed at which the unit walks and strikes.
class FREEZE : public StatusInfomation {
public:
    explicit FREEZE(UnitBase& target) : StatusInfomation(Status::FREEZE, target, 5) {}
    void ApplyStatus() override;
    void ClearStatus() override;

private:
    float attackSpeedBefore_ = 1;
};

// Burns a tenth of the blow that lit it at every tick.
class IGNITE : public StatusInfomation {
public:
    IGNITE(UnitBase& target, float blow) : StatusInfomation(Status::IGNITE, target, 5), damageRecevie(blow) {}
    void ApplyStatus() override;
    void OnTrigger() override;
    void ClearStatus() override;

private:
    float damageRecevie;
    Handle<StatusOrder> vfx;
};

// The unit has risen as a zombie, which crumbles away over five seconds.
class TRANSFORM : public StatusInfomation {
public:
    explicit TRANSFORM(UnitBase& target) : StatusInfomation(Status::TRANSFORM, target, 6) {}
    void ApplyStatus() override;
    void OnTrigger() override;
    void ClearStatus() override;

private:
    void SwapClips();

    // The zombie's clips before it is applied, and the unit's own while it lasts.
    Names animAttack, animWalk, animDefendWalk;
};

// Eats at the unit until it dies.
class WITHER : public StatusInfomation {
public:
    WITHER(UnitBase& target, float perTick)
        : StatusInfomation(Status::WITHER, target, kEndless, 0.4f), damage(perTick) {}
    void OnTrigger() override { unitTarget.Ignite(damage); }

private:
    float damage;
};

}  // namespace game
