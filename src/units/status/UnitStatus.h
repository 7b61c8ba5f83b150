#pragma once

#include <memory>
#include <vector>

#include "units/status/StatusInfomation.h"

namespace game {

// The timed effects that a unit carries: at most one of each kind.
class UnitStatus : public Component {
public:
    bool isStun = false;

    // Effects never stack. With `canOverride`, one of the same kind that is there already starts its time again.
    void Set(std::shared_ptr<StatusInfomation> status, bool canOverride);

    bool IsContain(Status type) const { return GetStatus(type) != nullptr; }
    StatusInfomation* GetStatus(Status type) const;

    // Ends them all. A tick that kills its unit comes through here.
    void Clear();

private:
    void Trigger(std::shared_ptr<StatusInfomation> status);
    static void OverrideTrigger(StatusInfomation& status) { status.cooldown = status.DURATION(); }
    Routine TriggerRoutine(std::shared_ptr<StatusInfomation> status);

    std::vector<std::shared_ptr<StatusInfomation>> currentStatus;
};

}  // namespace game
