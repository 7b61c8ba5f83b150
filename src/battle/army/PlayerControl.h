#pragma once

#include "battle/army/Army.h"
#include "foundation/Singleton.h"

namespace game {

struct Level;

// The player's side of a battle: it trains units, at once or not at all, and takes the player's orders.
class PlayerControl : public SingletonComponent<PlayerControl, Army> {
public:
    Event<> EvtPlayerCallAttack;
    Event<> EvtPlayerCancelAttack;

    int population = 50;             // the supply cap
    bool isDisplayTutorial = false;  // either side has ordered an attack in this battle

    // What this battle has seen. Starting and free units do not count as built.
    PerType<int> unitsBuilt;
    PerType<int> unitsDead;
    int MaxPopulation = 0;
    int OrderRetreatTimes = 0;
    int OrderDefenseTimes = 0;
    int OrderAttackTimes = 0;

    PlayerControl() { CommandKindsUpTo(UnitType::MINION); }
    void Setup(const Level& lv);

    // Whether the train bar offers the kind: each opens with its story level, and endless battles have no mining.
    static bool MayTrain(UnitType type);

    float PlayerPower() const { return Power(); }
    int SwordBuild() const { return unitsBuilt[UnitType::SWORD]; }

    void AddGold(float amount) override;
    void UpdatePopulation(int value);
    void UpdateUnitNumber(UnitType type, int amount) override;

    // Trains one unit if gold and supply allow, and else shows which of them is short.
    void TrainUnit(UnitType type);

    void SetGlobalOrderAttack(bool isPlaySfx);
    void SetGlobalOrderDefend(bool isPlaySfx);
    void SetGlobalOrderRetreat(bool isPlaySfx);
    void SetGlobalOrder(GlobalOrder order);
    static void PlayOrderSound(GlobalOrder order);

    // Sends the swordmen of an advantage that was earned before the battle, once.
    void CheckAdvantage();

    // Pays the advantage's gold and supply. Its swordmen come at the next CheckAdvantage.
    void GrantAdvantage();

    // Ten free swordmen come out of a new portal.
    void SendAdvantageTroops();

private:
    void SpawnUnit(UnitType type);
    void SetTrainButtonState() const;
    void ShowSupply() const;
    void PlaceStartingArmy();
    void TakeUpAdvantage();
    void FallBack(GlobalOrder order, bool isPlaySfx);

    bool advantageTroopsDue_ = false;
};

}  // namespace game
