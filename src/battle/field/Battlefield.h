#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "foundation/Prelude.h"

namespace game {

class Barricade;
class BaseArcher;
class Goal;
class GoldPile;
struct Level;
class Mage;
class UnitBase;
class UnitManager;
struct ReinforceUnit;
struct SpawnArgs;
enum class UnitState;

// Troops that reach the player through the portal.
struct PortalTroops {
    UnitType type = UnitType::SWORD;
    int count = 0;
    float interval = 0;  // seconds from one to the next
    UnitSkin skin = UnitSkin::NONE;
    bool isBooster = false;
};

// The field and its census: it puts every fighting object on the ground and lists it. GameManager builds on it.
// A unit is listed from its spawn until its death, so the lists hold plain pointers; copy a list before a loop that
// can kill or spawn.
class Battlefield : public Component {
public:
    using Units = std::vector<UnitBase*>;

    float FIELD_W = 80;
    float MAX_X = 40;   // where trained units enter
    float SAFE_X = 18;  // beyond it lie the two bases, where nobody fights
    float MIN_Z = 0;
    float MAX_Z = 8;

    std::shared_ptr<Level> level;  // set when the scene is created

    UnitManager* playerUnit = nullptr;
    UnitManager* enemyUnit = nullptr;
    Units playerUnitList;  // with the statue, without its archers
    Units enemyUnitList;
    std::vector<BaseArcher*> listBaseArcher;
    std::vector<BaseArcher*> listBaseArcherEnemy;
    Goal* playerGoal = nullptr;
    Goal* enemyGoal = nullptr;  // some kinds of level have none
    std::vector<GoldPile*> goldPiles;
    std::vector<Barricade*> barricades;

    // True while that kind is intercepting.
    PerType<bool> dictPlayerAttackUnit;
    PerType<bool> dictEnemyAttackUnit;

    void Configure(const Config& fields) override;
    void OnCreate() override;

    UnitManager& SideOf(bool isEnemy) const { return isEnemy ? *enemyUnit : *playerUnit; }
    Units& UnitsOf(bool isEnemy) { return isEnemy ? enemyUnitList : playerUnitList; }
    PerType<bool>& InterceptingOf(bool isEnemy) { return isEnemy ? dictEnemyAttackUnit : dictPlayerAttackUnit; }
    const Units& GetPlayerUnitsList() const { return playerUnitList; }
    const Units& GetEnemyUnitsList() const { return enemyUnitList; }
    Units GetPlayerTypeUnitList(UnitType type) const;
    Units GetEnemyTypeUnitList(UnitType type) const;

    // Each gives the new unit, or null for a kind without a template.
    UnitBase* SpawnUnit(UnitType type, bool isEnemy, int unitLevel = -1);
    UnitBase* SpawnUnitWithCustomPosition(UnitType type, bool isEnemy, float tmpX, UnitSkin skin, bool isBooster);
    UnitBase* SpawnReinforceUnit(const ReinforceUnit& reinforceUnit);
    UnitBase* SpawnGoldenUnit(UnitType type, bool isEnemy, bool isbooster);
    UnitBase* SpawnMinion(float x, float z, bool isEnemy, Mage& mage);
    void SpawnBaseArcher(float z, bool isEnemy);
    void SpawnChapterBoss();

    // Opens a portal `x` inwards of the side's portal point. Troops spawned with the same `tmpX` step out of it.
    void SpawnPortal(bool isEnemy, float x, float timeScale);

    // Opens the player's portal at a random offset, which it returns.
    float OpenPlayerPortal();

    // Opens the player's portal, and half a second later the troops step out one by one, on real time.
    void SendThroughPortal(const PortalTroops& troops);

    void RemoveUnit(UnitBase& unit);
    void SetstateUnit(UnitType type, bool isEnemy, UnitState state);

private:
    UnitBase* Draw(UnitType type) const;
    UnitBase* Enlist(UnitBase* unit, const SpawnArgs& arrival);
    SpawnArgs AtEdge(bool isEnemy) const;
    Routine StepOutOfPortal(PortalTroops troops, float offset);
    UnitSkin PortalSkin(UnitType type, bool isEnemy, UnitSkin asked) const;
    float PortalX(bool isEnemy, float offset) const;
    void AdvanceArmySizeTasks() const;
    void AnswerGiant(UnitType type) const;

    std::map<UnitType, std::string> unitTemplates;
    std::string portalPlayer;
    std::string portalEnemy;
    Vec2 portalPoint_{0};  // the enemy's, in the world; the player's is its mirror image
};

}  // namespace game
