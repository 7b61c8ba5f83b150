#pragma once

#include <map>

#include "home/older/tutorials/OlderTutorial.h"
#include "units/UnitType.h"

namespace game {

// The first battle's lesson of the earlier battle screen, on a message board with the spotlight: four miners, eight
// swordmen, and the attack.
class TutorialMiner : public OlderTutorial {
public:
    static constexpr int kMiners = 4;
    static constexpr int kSwordmen = 8;
    static constexpr int kSwordmanFollowed = 2;

    int step = 0;

    void OnCreate() override;
    void OnDestroy() override;

    void OnOKClick();

    const std::map<UnitType, int>& Orders() const { return dictCountClickTrain; }
    const std::map<UnitType, int>& Spawns() const { return dictCountUnit; }

protected:
    void Begin() override;

private:
    void Next();
    void Enter(int entered);
    void HandleTrain(UnitType type);
    void HandleSpawn(UnitType type);
    void HandleAttack();

    std::map<UnitType, int> dictCountClickTrain;
    std::map<UnitType, int> dictCountUnit;
};

}  // namespace game
