/*
 * Runs the timed effects of one unit. Set starts a new effect, renews the one of its kind or drops
 * the request. Trigger lists and applies it, and TriggerRoutine ticks it until its time is up or
 * the unit no longer stands. Clear cuts them all short.
 */
#include "units/status/UnitStatus.h"

#include "units/base/UnitBase.h"

namespace game {

void UnitStatus::Set(std::shared_ptr<StatusInfomation> status, bool canOverride) {
    StatusInfomation* present = GetStatus(status->TYPE());
    if (!present) return Trigger(std::move(status));
    if (canOverride) OverrideTrigger(*present);
}

StatusInfomation* UnitStatus::GetStatus(Status type) const {
    const auto found = std::ranges::find(currentStatus, type, &StatusInfomation::TYPE);
    return found == currentStatus.end() ? nullptr : found->get();
}

void UnitStatus::Trigger(std::shared_ptr<StatusInfomation> status) {
    if (status->TYPE() == Status::STUN) isStun = true;
    currentStatus.push_back(status);
    status->ApplyStatus();
    StartRoutine(TriggerRoutine(std::move(status)));
}

// The routine shares the status, so that a tick that kills its unit does not pull the status from under itself.
Routine UnitStatus::TriggerRoutine(std::shared_ptr<StatusInfomation> status) {
    status->cooldown = status->DURATION();
    while (status->cooldown != 0 && status->TARGET().IsStanding()) {
        // An endless count is not lowered, so it cannot reach 0 and the loop lasts until the unit
        // stops standing or Clear is called.
        if (status->cooldown != StatusInfomation::kEndless) --status->cooldown;
        status->OnTrigger();
        // The last tick is waited out too: a STUN of 2 ticks, 1 second apart, lasts 2 seconds.
        co_await Seconds(status->OVERTIME());
    }
    status->ClearStatus();
    std::erase(currentStatus, status);
    if (status->TYPE() == Status::STUN) isStun = false;
}

void UnitStatus::Clear() {
    // Stopped first, or a routine could go on to clear its status a second time.
    StopRoutines();
    for (const auto& status : std::exchange(currentStatus, {})) status->ClearStatus();
    isStun = false;
}

}  // namespace game
