#pragma once

#include <map>
#include <vector>

#include "battle/army/Army.h"
#include "foundation/Singleton.h"

namespace game {

struct Level;

// The enemy's side of a battle and its AI. Every frame of play it buys (EnemyBuying.cpp), chooses an order
// (EnemyOrders.cpp) and looks whether a wave is due (EnemyWaves.cpp).
class EnemyControl : public SingletonComponent<EnemyControl, Army> {
public:
    static constexpr const char* reinforceClip = "battle/reinforcements";

    AIType aiType = AIType::NORMAL;
    int maxPopulation = 50;
    std::map<UnitType, int> dictTactic;  // the mix of kinds that it is building; empty for none

    EnemyControl() { CommandKindsUpTo(UnitType::BOSS); }
    void OnUpdate() override;
    void Setup(const Level& lv);

    float EnemyPower() const { return Power(); }
    int WaveNumber() const { return waveNumber; }
    bool IsUnitNumberLimit() const { return totalUnitNumber >= maxPopulation; }

    void AddGold(float amount) override;
    void UpdateUnitNumber(UnitType type, int amount) override;

    // Buying.
    bool CanTrainMiner() const;
    bool CheckUnitAllowed(UnitType type) const;
    UnitType DecideWhichUnitToBuild() const;
    UnitType RandomUnitWantToBuild(UnitType toCounter) const;  // GOAL when the level allows no answer
    void SetUpTactic();
    void RandomTactic(UnitType unitRequire);  // GOAL asks for any tactic

    // Orders.
    GlobalOrder DecideWhichOrderToGive() const;
    void SetGlobalOrder(GlobalOrder order);
    void SetInitialPower();
    bool canCallReinforcement() const;

    // Waves.
    void CallReinforcement();
    void DelayCallReinforce();
    static void PlayReinforceClip();

private:
    void BuyAndCommand();
    bool BuyMinerIfDue();
    void BuyCounter();
    void BuyForPvp();
    void BuyOnPaper();
    void FillSurvivalWave();
    bool TrainUnit(UnitType type);
    bool Recruit(UnitType type);
    UnitType AllowedOrMage(UnitType type) const;
    void DrawTactic();
    void PickTactic(std::vector<int> candidates);

    bool IsPeaceOver() const { return peaceTimeCounter >= peaceTime; }
    void OnAttackOrdered();
    void WarnOfAttack();

    void StepWaves();
    void NextSurvivalWave();
    void SendWaveIfRested();
    void WinSoon();
    void ShowWaveLabel() const;
    Routine SpawnStartArmy();
    Routine SpawnReinforcement();
    Routine RegroupPlayer();

    const Level* levelData = nullptr;
    int maxMiner = 4;
    float peaceTime = 120;
    float peaceTimeCounter = 0;
    UnitType unitWantToBuild = UnitType::GOAL;  // GOAL is none
    int tactic = -1;
    std::vector<UnitType> listUnitToBuild;

    GlobalOrder previousOder = GlobalOrder::RETREAT;
    float intitalPower = 0;  // when the player last ordered an attack
    bool warningSound = false;

    int waveNumber = 0;
    float waitCallReinLevelBoss = 0;
    bool canDailySurvivalTrain = true;
    bool triggerEnd = false;
};

}  // namespace game
