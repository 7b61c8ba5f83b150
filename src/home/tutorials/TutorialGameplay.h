#pragma once

#include <string>

#include "foundation/Singleton.h"
#include "units/UnitType.h"

namespace game {

// The lessons of the first battle: three miners, twelve swordmen, the attack, and two notices. Play runs on under them.
class TutorialGameplay : public SingletonComponent<TutorialGameplay> {
public:
    static bool IsComplete();

    void TutorialGameplayStart();

    // Whether a tap on that train button may go through. A tap that does counts towards the present lesson.
    bool TutorialGameplayTrainUnits(UnitType type);
    void TutorialGameplayAttack();
    static void TutorialGameplayComplete();

private:
    enum class Step { Waiting, TrainMiners, TrainSwordsmen, OrderAttack, Swipe, DestroyStatue };

    static constexpr int targetMiner = 3;
    static constexpr int targetSwordsman = 12;

    Routine Lessons();
    Routine AskForTraining(UnitType type);
    Routine AskForAttack();
    Routine Notices();
    bool Accepts(UnitType type) const;
    void Count(UnitType type);
    bool HasEnough(UnitType type) const;
    std::string TrainingText(UnitType type) const;

    Step currentStep = Step::Waiting;
    int currentMiner = 0;
    int currentSwordsman = 0;
    bool blockTrainMiner = false;
    bool isAttackOrdered = false;
};

}  // namespace game
