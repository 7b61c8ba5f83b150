#pragma once

#include <vector>

#include "foundation/Singleton.h"
#include "foundation/data/Table.h"

namespace game {

// Four thresholds for each of the AI's two decisions.
struct AIData {
    std::vector<float> listValueAttack;
    std::vector<float> listValueRetreat;
};

// The table "AIConfigData": reference thresholds for level authors. A battle uses its level's own.
class AIConfigData : public SingletonClass<AIConfigData> {
public:
    AIConfigData();

    // `id` counts from 1.
    float GetAttackValue(int id) const { return aiData.listValueAttack.at(id - 1); }
    float GetRetreatValue(int id) const { return aiData.listValueRetreat.at(id - 1); }

private:
    AIData aiData;
};

// The table "AISkinData", as it stands: which skin suits the enemy on which map.
class AISKinData : public SingletonClass<AISKinData> {
public:
    Table skinData = ReadTable("AISkinData");
};

}  // namespace game
