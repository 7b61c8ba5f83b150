#pragma once

#include "foundation/Prelude.h"

namespace game {

class UnitBase;

enum class Status { STUN, POISON, FREEZE, IGNITE, TRANSFORM, WITHER };

// One timed effect on one unit. It ticks when it is applied and then every OVERTIME() seconds, DURATION() times in all.
class StatusInfomation {
public:
    static constexpr int kEndless = -1;

    StatusInfomation(const StatusInfomation&) = delete;
    StatusInfomation& operator=(const StatusInfomation&) = delete;
    virtual ~StatusInfomation() = default;

    Status TYPE() const { return type; }
    int DURATION() const { return duration; }
    float OVERTIME() const { return overtime; }
    UnitBase& TARGET() const { return unitTarget; }

    virtual void ApplyStatus() {}
    virtual void OnTrigger() {}
    virtual void ClearStatus() {}

    int cooldown = 0;  // ticks left

protected:
    StatusInfomation(Status kind, UnitBase& target, int ticks, float tickSeconds = 1)
        : unitTarget(target), type(kind), duration(ticks), overtime(tickSeconds) {}

    UnitBase& unitTarget;

private:
    Status type;
    int duration;
    float overtime;
};

}  // namespace game
