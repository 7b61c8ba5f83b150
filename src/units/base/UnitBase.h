#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/field/ObjectBase.h"
#include "engine/anim/Skeleton.h"
#include "units/UnitState.h"
#include "units/UnitType.h"

namespace game {

class Army;
class Character;
class Formation;
class HpBar;
class HPPanelManager;
class SkinSystemBase;
class StatusOrder;
class UnitStatus;

// The names of clips, skins or sounds.
using Names = std::vector<std::string>;

// One of them at random, for a choice that only the eye or the ear notices.
const std::string& AnyOf(const Names& names);

// Where a unit enters the battle, and as what.
struct SpawnArgs {
    float px = 0;
    float py = 0;
    float pz = 0;
    bool enemy = false;
    UnitSkin skin = UnitSkin::NONE;
    bool reinforce = false;  // an enemy reinforcement
    bool booster = false;    // brought by a power-up
    int level = -1;          // only bosses and their creatures read it
};

// The auras of the power-ups, in the order of EffectManager::boosters.
enum BoosterAura { kRageAura, kBlockAura, kHealingAura, kGoldRushAura };

// Base of everything that fights or can be fought: both armies, the statues, the bosses and their creatures.
// Once spawned a unit runs itself, following its side's orders, until it dies and goes back to the pool. Its blows land
// on the events of its clips, and the clips' ends move its state on.
//
// Its template has a Skeleton on the node or below it, and may have an HpBar, a UnitStatus and the children "hitbox",
// "headPivot" and "bodyPivot". Each section below is defined in the file that it names.
class UnitBase : public ObjectBase {
public:
    static constexpr float Z_DISTANCE_MULTIPLIER_SQR = 9;
    static constexpr float KNOCK_SPEED_X = 4;
    static constexpr float KNOCK_SPEED_Y = 1;
    static constexpr float BOUNCE_RATIO = 0.2f;
    static constexpr float GRAVITY = 9;
    static constexpr float KNOCK_BRAKE = 5;
    static constexpr float DESPAWN_AFTER = 2;
    static constexpr std::string_view ACTION_EVENT = "EventsATK";

    UnitBase();
    ~UnitBase() override;

    // Every enemy reads these three every frame, so they lie next to the position.
    float health = 0;
    UnitType type = UnitType::OTHER;
    bool live = true;

    UnitState state = UnitState::FORMATION;
    UnitSkin unitSkin = UnitSkin::NONE;
    Handle<UnitBase> target;
    float healthMax = 0;
    float walkSpeed = 0;
    float damage = 0;           // of one blow; for a miner, gold a second
    float damageMinimized = 0;  // the share taken off every blow that it deals
    float receivedDamage = 0;   // the share taken off every blow that it takes
    float attackSpeed = 1;
    float attackRange = 0;
    float interceptRange = 0;
    float selfDefendRange = 0;  // with an enemy nearer than this it stands and walks on guard
    float price = 0;
    float arrowHeight = 0.7f;       // where arrows aim
    float realDamage = 0;           // the last blow, less `receivedDamage`
    float totalDamageRecevied = 0;  // the same, less the attacker's `damageMinimized`
    Event<> DeathEvent;

    Skeleton* _skeleton = nullptr;
    HpBar* hpBar = nullptr;
    UnitStatus* unitStatus = nullptr;
    Node* hitbox = nullptr;
    Node* headPivot = nullptr;  // the unit's own node where the template has none
    Node* bodyPivot = nullptr;
    std::unique_ptr<SkinSystemBase> skinSystem;  // never null

    Names _animIdle, _animDefendIdle, _animWalk, _animDefendWalk, _animAction;
    Names _animKnockBack, _animRecovery, _animDead, _animKnockBackDead, _animDivinePunishment, _animCheer, _animLose;

    bool IsEnemy() const { return _enemy; }
    bool IsBossType() const { return isBossType; }
    bool IsStanding() const { return live && health > 0; }
    bool IsStunned() const;
    int GetOrder() const { return rdr ? rdr->sortingOrder : OrderAtDepth(z); }

    // Entering the battle: UnitBase.cpp.
    void Configure(const Config& fields) override;
    void OnCreate() override;
    void ResetScale() override;
    virtual void Spawn(const SpawnArgs& args);
    virtual void InitStat(const SpawnArgs& args);
    void SetFormation(Formation* formation) { _formation = formation; }
    void SetSkin(bool isAdd, std::string_view skinName);

    // The state machine and walking: UnitBehaviour.cpp.
    void OnUpdate() override;
    virtual void UpdateUnitBehaviour();
    virtual bool MoveToward(float targetX, float targetZ, bool prioritizeZ, float overrideSpeed = 0);  // arrived?
    void HandleCallReinforce();

    // Choosing a target: UnitTargeting.cpp.
    virtual UnitBase* FindSuitableEnemy();
    virtual UnitBase* FindNearestEnemy();
    virtual std::array<UnitBase*, 3> FindListNearestEnemy(const UnitBase* lockedTarget);

    // The first `count` standing enemies that pass `test`, in a list of their own that is safe to deal blows from.
    std::vector<UnitBase*> FirstEnemies(int count, const std::function<bool(const UnitBase&)>& test) const;

    float RangeToAPoint(Vec2 groundPoint) const { return glm::distance(GroundPoint(), groundPoint); }
    float RangeToTarget(const ObjectBase& other) const { return RangeToAPoint(other.GroundPoint()); }
    float RangeToTargetWithZPenalty(const ObjectBase& other) const;

    // Blows, heals and death: UnitDamage.cpp.
    virtual void Hit(float blow, UnitBase& source, bool knock, bool counter, bool enableBlood);
    virtual void Kill(UnitBase* source, bool knock, bool withDivinePunishment);
    virtual void PreventDead();
    virtual void HandleKnockBack();
    void Ignite(float burn);  // damage that no armour or skin has a say in
    void HealToFullHP();
    void HealPercentOfHP(float percent);
    void Heal(float amount);                     // up to full health, and without an effect
    void ShowHealth();                           // brings the bar up to date
    void ShowNumber(float amount, Color color);  // it floats up from the unit's head

    // Clips: UnitAnimation.cpp.
    virtual void PlayIdleAnimation();
    virtual void PlayMoveAnimation();
    virtual void PlayActionAnimation();
    virtual void PlayCheerAnimation();
    virtual void PlayLoseAnimation();
    virtual void PlayDivineAniamtion();
    virtual void PlayKnockBackAnimation();
    virtual void PlayRecoverAnimation();
    virtual void OnActionEvent(std::string_view /*event*/) {}
    void SetCustomAnimation(std::string_view animationName, bool loop, Action onComplete = {});
    static const std::string& GetRandomAction(const Names& clips);

    // Power-ups: UnitPowerups.cpp. Each kind overrides the hooks that it answers.
    virtual void MultiplyAttackSpeed() {}
    virtual void ChangeBlockDamagePercent(float /*percent*/, float /*duration*/) {}
    virtual void SlowlyHeal(float /*percent*/, float /*duration*/) {}
    virtual void MultiplyATKDamage(int /*multiplier*/, float /*duration*/) {}
    virtual void ArcherRain(float /*duration*/) {}
    virtual void ChangeMinionAmountPerCast(int /*amount*/, float /*duration*/) {}
    virtual void EnableBoosterVFX(bool isActive, int boosterType = kRageAura);
    Routine SpawnStorm(float delay);
    Routine SpawnDivinePunishment(float delay);

    // The power-up's hold and the ice skin's chill may overlap in any way: the true speed is back when both are over.
    void LockByFreezeBooster();
    void UnLockByFreezeBooster();
    void SetChilled(bool chilled);

protected:
    // How far into the other half a unit follows an enemy while its kind has no order to attack.
    static constexpr float kHoldLine = 2.5f;

    Army& OwnArmy() const;
    Formation& OwnFormation() const;
    bool IsOutOfStep(GlobalOrder armyOrder, GlobalOrder kindOrder) const;  // both are in force
    const std::vector<UnitBase*>& Enemies() const;
    float Forward() const { return _enemy ? -1 : 1; }  // along x, towards the other side
    static bool InSafeZone(float fieldX);
    static bool InWideZone(float fieldX);  // half a unit more at each end

    // Steps of Spawn, for the kinds that replace it.
    void ListenToClipEvents();
    void InitHpBar();

    // Steps of the state machine.
    virtual Vec2 FormationSpot();
    virtual void StepIntercept();
    virtual void EngageTarget() { state = UnitState::INTERCEPT; }
    void WalkToTarget();
    void BackToFormation();
    void Face(float towardX);
    bool IsFacing(const ObjectBase& other) const;  // for a figure that is drawn looking right

    // The opposing army's first unit of that kind, if it is nearer than `reach`.
    UnitBase* FirstEnemyWithin(UnitType kind, float reach) const;

    // Whether the orders and the flag that all units of the kind share let it go for `enemy`.
    bool MayEngage(const UnitBase& enemy, float holdLine) const;
    bool& KindIsEngaged() const;

    // Takes a blow off the health, less the armour and the attacker's weakness, and gives what was left of it.
    float TakeBlow(float blow, const UnitBase& source);
    float SoftenBlow(float blow, const UnitBase& source);  // the same, leaving the health alone

    // The death sound and the counts of the fallen.
    virtual void ReportDeath();

    void PlayOnce(std::string_view clip, Action onComplete = {});
    void PlayLoop(std::string_view clip);
    void ResetRates();
    void Retarget();  // at the end of a swing: strike again or fall back

    // Spends the present SPECIAL state on `clip`.
    void PlaySpecial(std::string_view clip);

    void PlaySound(std::string_view clip);
    void PlayAnySound(const Names& clips);

    const Character* baseData = nullptr;
    Formation* _formation = nullptr;
    bool _enemy = false;
    bool isBossType = false;
    float _despawnCount = 0;
    float baseWalkSpeed = 1;  // the speed that the walk clip shows at rate 1
    float timeAnimAttack = 1;
    float timeAnimSpecial = 1;
    Names lstSfxDie;
    Color playerColor;
    Color enemyColor;

private:
    void ForgetLastLife();
    void Dress();
    void ApplySkinMix();
    void Enlist();
    HPPanelManager* EndlessPanel() const;  // null unless this unit's health counts on it

    void StepAfterBattle();
    void StepFormation();
    void StepAttack();
    void StepRetreat();
    void StepRecover();
    void StepDead();

    void SufferBlow(float blow, UnitBase& source, bool knock, bool enableBlood);
    void LoseHealth(float amount);
    void LeaveRanks();
    void ShowBlow(float taken, bool enableBlood);
    void KnockAwayFrom(const UnitBase& source);
    void StopIdling();
    void VaryIdle();
    void SetFrozen(bool held, bool chilled);

    float tempRange = 0.25f;  // half the spread that keeps an army from moving as one
    float tempSpeed = 0.25f;
    float _knockSpeedX = 0;
    float _knockSpeedY = 0;
    float recoverTime = 0;
    bool _needToSelfDefend = false;

    Names _skinMix;
    bool hasSpecialSkin = false;  // statuses leave its look alone

    bool wasPlayAnimIdle = false;
    Task runIdleRandom;

    bool isUsingBooster = false;
    Handle<StatusOrder> statusLayer;
    float defaultWalkSpeed = 0;  // the true speed, while it is held or chilled
    bool held_ = false;
    bool chilled_ = false;
};

}  // namespace game
