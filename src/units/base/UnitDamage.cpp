/*
 * Takes a unit from a blow to its death. Hit weighs the blow by kind, SufferBlow lets armour and
 * skins act on it and then decides between death, a knock-down and nothing more, while Ignite
 * takes health directly. Kill ends the life once: live guards it, and it takes the unit out of the
 * lists, reports the death and picks the last clip. KnockAwayFrom only sets speeds;
 * HandleKnockBack, called each frame by the DISABLED and DEAD steps, turns them into flight and
 * bounces.
 */
#include "battle/GameManager.h"
#include "battle/army/Formation.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/field/HpBar.h"
#include "battle/stats/Character.h"
#include "battle_ui/effects/EffectManager.h"
#include "battle_ui/hud/HPPanelManager.h"
#include "foundation/data/DataManager.h"
#include "home/tutorials/GameUITutorial.h"
#include "progression/skins/SkinSystemBase.h"
#include "shop/tasks/AchievementManager.h"
#include "units/base/UnitBase.h"
#include "units/status/UnitStatus.h"

namespace game {
namespace {

constexpr float kRestingSpeed = 0.01f;  // a slower bounce than this is none
constexpr float kNumberSpread = 0.3f;   // so that blows that land together can be told apart
constexpr float kNumberLift = 0.25f;    // clear of the health bar

float CounterFactor(UnitType attacker, UnitType victim) {
    // Kinds ordered before MINER get the plain factor without a look at their row.
    if (attacker < UnitType::MINER) return 1;
    const Character& row = DataManager::Instance().Character(attacker);
    // A blow of 10 becomes 20 against a kind in counterUnit and 5 against one in advantageUnit. A
    // kind in both lists counts as countered.
    if (std::ranges::count(row.counterUnit, victim) > 0) return 2;
    return std::ranges::count(row.advantageUnit, victim) > 0 ? 0.5f : 1;
}

void AdvanceKillTasks(UnitType victim) {
    using enum ACHIEVEMENTTYPE;
    const auto advance = [](ACHIEVEMENTTYPE daily, ACHIEVEMENTTYPE permanent) {
        AchievementManager::Instance().UpdateAchivement(daily, false);
        AchievementManager::Instance().UpdateAchivement(permanent, false);
    };
    switch (victim) {
        case UnitType::SWORD: return advance(DAILY_kill_swordman, ACHIEVEMENT_kill_swordman);
        case UnitType::ARCHER: return advance(DAILY_kill_archer, ACHIEVEMENT_kill_archer);
        case UnitType::SPEAR: return advance(DAILY_kill_spearman, ACHIEVEMENT_kill_spearman);
        case UnitType::MAGE: return advance(DAILY_kill_mage, ACHIEVEMENT_kill_mage);
        case UnitType::GIANT: return advance(DAILY_kill_giant, ACHIEVEMENT_kill_giant);
        default: return;
    }
}

}  // namespace

void UnitBase::Hit(float blow, UnitBase& source, bool knock, bool counter, bool enableBlood) {
    if (live) SufferBlow(counter ? blow * CounterFactor(source.type, type) : blow, source, knock, enableBlood);
    if (_enemy) return;
    // The tutorial may not exist. When it does, it hears of hits on the player's units only.
    if (GameUITutorial* tutorial = GameUITutorial::Existing()) tutorial->EvtGoalGetHIt.Raise();
}

void UnitBase::SufferBlow(float blow, UnitBase& source, bool knock, bool enableBlood) {
    const float taken = TakeBlow(blow, source);
    ShowBlow(taken, enableBlood);

    // The skins act after health has been taken but before death is decided, so what they do to
    // health still counts below.
    skinSystem->Damaged(*this);
    source.skinSystem->Attack(*this, taken);
    if (!live) return;  // a burn's first tick has killed it

    // The cap follows the skin calls, so health gained there cannot stay above the maximum.
    health = std::min(health, healthMax);
    ShowHealth();
    if (health <= 0) return Kill(&source, knock, false);

    // A unit that is already down still loses health but is not thrown again, so its fall and
    // recovery do not start over.
    const bool alreadyDown = state == UnitState::DISABLED || state == UnitState::RECOVER;
    if (knock && type != UnitType::GIANT && !alreadyDown) {
        state = UnitState::DISABLED;
        KnockAwayFrom(source);
        PlayKnockBackAnimation();
    }
}

float UnitBase::SoftenBlow(float blow, const UnitBase& source) {
    // The two reductions apply one after the other, not as a sum: a blow of 100 with
    // receivedDamage 0.2 leaves 80, and a source with damageMinimized 0.25 then leaves 60. Both
    // results stay in fields, and TakeBlow returns the second.
    realDamage = blow - blow * receivedDamage;
    totalDamageRecevied = realDamage - realDamage * source.damageMinimized;
    return totalDamageRecevied;
}

float UnitBase::TakeBlow(float blow, const UnitBase& source) {
    LoseHealth(SoftenBlow(blow, source));
    return totalDamageRecevied;
}

void UnitBase::LoseHealth(float amount) {
    // Reported before the subtraction and capped at what is left: a blow of 50 on 30 health counts
    // as 30. Health itself may go below zero, and the callers then see to the death.
    if (HPPanelManager* panel = EndlessPanel()) panel->UpdatePlayerHpScoreWhenGetHit(std::min(amount, health));
    health -= amount;
}

void UnitBase::Ignite(float burn) {
    if (!live) return;
    // A negative burn stands for a burn of 1. Armour does not soften burns, since SoftenBlow is
    // not called here.
    if (burn < 0) burn = 1;
    LoseHealth(burn);
    ShowNumber(burn, EffectManager::Instance().hitColor);
    ShowHealth();
    if (health <= 0) Kill(nullptr, false, false);
}

void UnitBase::ShowBlow(float taken, bool enableBlood) {
    EffectManager& effects = EffectManager::Instance();
    const Vec2 feet = GetNode().WorldPosition();
    if (enableBlood) effects.SpawnBloodUnit(feet.x, feet.y);
    ShowNumber(taken, effects.hitColor);
    _skeleton->Flash();
}

void UnitBase::ShowNumber(float amount, Color color) {
    const Vec2 feet = GetNode().WorldPosition();
    const float aside = World::Current().cosmetic.Float(-kNumberSpread, kNumberSpread);
    // The number rises by the height of the head above the feet plus the lift: a head 1.5 up gives
    // 1.75.
    const float rise = headPivot->WorldPosition().y - feet.y + kNumberLift;
    EffectManager::Instance().SpawnHitEffect(feet.x + aside, feet.y, amount, color, rise);
}

void UnitBase::ShowHealth() {
    if (hpBar) hpBar->SetHP(health);
}

void UnitBase::Heal(float amount) {
    health = std::min(healthMax, health + amount);
    ShowHealth();
}

void UnitBase::HealToFullHP() {
    HealPercentOfHP(100);
}

void UnitBase::HealPercentOfHP(float percent) {
    if (!live) return;
    // With healthMax 200, 25 percent restores 50. Heal caps the sum, so a full heal needs no
    // knowledge of the present health.
    Heal(healthMax / 100 * percent);
    EffectManager::Instance().SpawnHealEffect(GetNode());
}

void UnitBase::PreventDead() {
    if (health > 0 || state == UnitState::DEAD) return;
    live = false;
    state = UnitState::DEAD;
    LeaveRanks();  // the lists must not hold a unit that goes back to the pool
}

void UnitBase::Kill(UnitBase* source, bool knock, bool withDivinePunishment) {
    if (!live) return;
    state = UnitState::DEAD;
    target = nullptr;
    // Set before DeathEvent is raised, so a handler that hits or kills this unit again changes
    // nothing.
    live = false;
    _skeleton->clipEvent.Unsubscribe(*this);
    if (unitStatus) unitStatus->Clear();
    DeathEvent.Raise();
    // The unit object is used again from the pool, and handlers left here would hear of its next
    // death too.
    DeathEvent.Clear();
    LeaveRanks();
    _despawnCount = DESPAWN_AFTER;
    ReportDeath();
    EnableBoosterVFX(false);
    if (hpBar) hpBar->HideHpBar();

    ResetRates();
    // A knock needs a source to fly away from. Ignite passes none and gets a plain death;
    // SpawnDivinePunishment passes itself without a knock and gets the divine clip.
    if (knock && source) {
        KnockAwayFrom(*source);
        PlayOnce(GetRandomAction(_animKnockBackDead));
    } else if (withDivinePunishment) {
        PlayDivineAniamtion();
    } else {
        PlayOnce(GetRandomAction(_animDead));
    }
}

void UnitBase::LeaveRanks() {
    GameManager::Instance().RemoveUnit(*this);
    // The pointer is emptied as it is read, so a second call does not remove the unit from its
    // formation twice.
    if (Formation* formation = std::exchange(_formation, nullptr)) formation->RemoveUnit(*this);
}

void UnitBase::ReportDeath() {
    // Giants are heard at every death, other kinds only when the draw allows it.
    const bool heard = type == UnitType::GIANT || World::Current().cosmetic.Int(0, 4) >= 2;
    if (heard && !lstSfxDie.empty()) PlaySound(lstSfxDie.front());

    // Both armies keep count of their units; what follows concerns fallen enemies alone.
    OwnArmy().UpdateUnitNumber(type, -1);
    if (!_enemy) return;
    AdvanceKillTasks(type);
    auto& tactic = EnemyControl::Instance().dictTactic;
    // Only kinds already in dictTactic are counted. A lookup with [] would add the others.
    if (const auto wanted = tactic.find(type); wanted != tactic.end()) ++wanted->second;
}

void UnitBase::KnockAwayFrom(const UnitBase& source) {
    // With equal x the unit flies towards lower x, which is also what a unit that is its own
    // source does.
    _knockSpeedX = source.x < x ? KNOCK_SPEED_X : -KNOCK_SPEED_X;
    _knockSpeedY = KNOCK_SPEED_Y;
}

void UnitBase::HandleKnockBack() {
    if (_knockSpeedX == 0 && _knockSpeedY == 0) return;
    const float dt = DeltaTime();

    x += dt * _knockSpeedX;
    const float braking = dt * KNOCK_BRAKE;
    // Braking works against the direction of flight and stops at 0: a speed of -3 with a braking
    // of 1 becomes -2, and one of -0.5 becomes 0 instead of turning round.
    _knockSpeedX = std::abs(_knockSpeedX) < braking ? 0 : _knockSpeedX - std::copysign(braking, _knockSpeedX);

    y += dt * _knockSpeedY;
    _knockSpeedY -= dt * GRAVITY;
    if (y > 0) return;
    y = 0;
    // The fall is turned into a weaker rise: landing at -4 with a BOUNCE_RATIO of 0.5 gives 2.
    // Speeds too small to see are cut to 0 below, which ends the bouncing.
    _knockSpeedY *= -BOUNCE_RATIO;
    if (_knockSpeedY < kRestingSpeed) _knockSpeedY = 0;
}

}  // namespace game
