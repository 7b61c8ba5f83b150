#pragma once

#include <map>

#include "home/older/tutorials/OlderTutorial.h"
#include "units/UnitType.h"

namespace game {

// The first battle's lesson of the earlier landscape screen, on step panels of its own: two more miners tapped in
// from the panel, eight swordmen, then the attack. The battle stands still while a panel asks for something.
class TutorialLevel1Lanscape : public OlderTutorial {
public:
    static constexpr int kSteps = 7;
    static constexpr int kMinerTaps = 2;
    static constexpr int kSwordmen = 8;
    static constexpr int kMinerForSupport = 2;
    static constexpr float kMinerSupportSeconds = 9;
    static constexpr float kSwordmanSupportSeconds = 14.5f;
    static constexpr float kLastStepSeconds = 2;

    int click = 0;

    void OnCreate() override;
    void OnDestroy() override;

    void OnClickOkStep1();
    void OnClickStep2();
    void SuportSpawnMiner();
    void HandeleOnclickStep3();
    void HandeleOnClickStep4();
    void SuportSpawnSwond();
    void HandleButtonStep5();
    void HandleButtonStep6();
    void HandleOnClickStep7();

protected:
    void Begin() override;

private:
    void HandleSpawn(UnitType type);
    void ShowPanel(int step) const;

    std::map<UnitType, int> dictCountUnit;
    Task support_;
};

}  // namespace game
