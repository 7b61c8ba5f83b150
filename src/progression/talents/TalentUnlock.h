#pragma once

#include <map>
#include <vector>

#include "foundation/Singleton.h"
#include "units/UnitType.h"

namespace game {

// The ids of the talents that the player has bought, the statue's under GOAL. Every change is saved and sent at once.
class TalentUnlock : public SingletonComponent<TalentUnlock> {
public:
    bool IsUnlock(UnitType type, int talentId) const;
    void UnlockTalent(UnitType type, int talentId);

    void Load();
    void Save() const;

    void OnCreate() override { Load(); }

private:
    std::map<UnitType, std::vector<int>> talentUnlockDict;
};

}  // namespace game
