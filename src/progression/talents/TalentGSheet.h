#pragma once

#include <array>
#include <vector>

#include "foundation/Singleton.h"
#include "progression/talents/TalentData.h"

namespace game {

// The talent table: ten talents for each trainable type and ten for the statue, with ids 1 to 70 in that order.
class TalentGSheet : public SingletonComponent<TalentGSheet> {
public:
    static constexpr int kTalentsPerGroup = 10;

    // Both give null when there is no such talent. Positions count from the lowest unlock level.
    const TalentData* GetTalentDataByID(int id) const;
    const TalentData* GetTalentDatabyIndexType(UnitType type, int index) const;

    void OnCreate() override;

private:
    std::array<std::vector<TalentData>, kTrainableTypes.size() + 1> Talents;
};

}  // namespace game
