#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle_ui/powerups/PowerupName.h"
#include "foundation/Singleton.h"
#include "units/UnitType.h"

namespace game {

class UnitBase;

// What each power-up does to the battle, and the tally of their uses. Durations are seconds of game time, and using a
// timed one again replaces its end.
class BoosterManager : public SingletonComponent<BoosterManager> {
public:
    // The units read these in every frame.
    bool wasUseSwordmanRage = false;
    bool wasMinerGoldRush = false;

    void Configure(const Config& fields) override;

    void ActiveMinerGoldRush(float duration);
    void ActiveSwordmanRage(float duration);
    void ActiveArcherRain(float duration, bool isEnemy);
    void ActiveSpearmanMadness(float duration, bool isEnemy);
    void MageOverPowered(float duration, bool isEnemy);
    void GainStrength(float duration);
    void StatueDefense(float duration);
    void HealAll();
    void MinorHeal();
    void GoldenSwordman() { SummonAtOnce(PowerupName::GoldenSwordman, UnitType::SWORD); }
    void GoldenArcher() { SummonAtOnce(PowerupName::GoldenArcher, UnitType::ARCHER); }
    void GoldenSpearman() { SummonAtOnce(PowerupName::GoldenSpearman, UnitType::SPEAR); }
    void SummonTheElite(bool isEnemy);
    void GoldenMage(bool isEnemy) { SummonThroughPortal(PowerupName::GoldenMage, UnitType::MAGE, isEnemy); }
    void GoldenGiant(bool isEnemy) { SummonThroughPortal(PowerupName::GoldenGiant, UnitType::GIANT, isEnemy); }
    void RainingGold();
    void FreezeTime(float duration, bool isFreezingEnemy);
    void ActiveLightningStorm();
    void ActiveDivinePunishment();

    // The tally for the battle's report, in the order of first use: "HealAll_2FreezeTime_1".
    std::string PowerupUse() const;

private:
    using HeldUnits = std::vector<Handle<UnitBase>>;

    void AddToDict(PowerupName name);
    Routine Frenzy(bool* flag, UnitType type, int aura, float duration);
    Routine HoldFrozen(HeldUnits units, float duration);
    void SummonAtOnce(PowerupName name, UnitType type);
    void SummonThroughPortal(PowerupName name, UnitType type, bool isEnemy);
    Routine MarchEliteOut(bool isEnemy, float offset);

    std::vector<std::pair<PowerupName, int>> dictUse;
    std::map<PowerupName, std::string> sounds_;
    Task crnMinerGoldRush;
    Task crnSwordmanRage;
    Task enemyFreeze_;
    Task playerFreeze_;
};

}  // namespace game
