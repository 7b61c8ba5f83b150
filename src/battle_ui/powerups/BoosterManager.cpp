/*
 * Carries out the power-ups on the battlefield and records their use through AddToDict, which
 * tallies, reports and sounds each one. Timed effects end in two ways. Some hand the duration to
 * the units or the statue, which then look after the end themselves. The gold rush, the rage and
 * the freeze are instead undone by a coroutine here, whose task is stopped before a new one
 * replaces it. The golden units come either at once or out of a portal after a wait.
 */
#include "battle_ui/powerups/BoosterManager.h"

#include "battle/GameManager.h"
#include "battle/army/Formation.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/field/UnitManager.h"
#include "battle/levels/Level.h"
#include "battle/statue/Goal.h"
#include "battle_ui/effects/EffectManager.h"
#include "battle_ui/powerups/BoosterControler.h"
#include "engine/ui/Canvas.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/sound/SoundManager.h"
#include "units/army/BaseArcher.h"
#include "units/army/Giant.h"

namespace game {
namespace {

constexpr float kBlockPercent = 50;
constexpr int kMinionsPerCast = 2;
constexpr float kGiantHealPercent = 2;
constexpr int kStatueArcherMultiplier = 2;
constexpr float kMinorHealPercent = 50;
constexpr int kRainingGold = 1000;
constexpr float kFreezeShellDrop = 0.05f;
constexpr float kLatestBolt = 0.2f;
constexpr float kLatestPunishment = 0.4f;

constexpr float kWidestPortalOffset = 3.1f;
constexpr float kQuickPortalSpeed = 2;
constexpr float kQuickPortalSeconds = 1;
constexpr float kElitePortalSeconds = 1.2f;
constexpr float kEliteGapSeconds = 0.2f;
constexpr int kEliteRounds = 4;
constexpr std::array kEliteRound{UnitType::SWORD, UnitType::ARCHER, UnitType::SPEAR};

Battlefield::Units UnitsOfType(UnitType type, bool isEnemy = false) {
    const GameManager& battle = GameManager::Instance();
    return isEnemy ? battle.GetEnemyTypeUnitList(type) : battle.GetPlayerTypeUnitList(type);
}

Battlefield::Units FormationOf(bool isEnemy) {
    return GameManager::Instance().SideOf(isEnemy).formation->unitList();
}

// Those whom the sky may strike.
Battlefield::Units EnemySoldiers() {
    Battlefield::Units soldiers = FormationOf(true);
    // The cast gives null for a unit that is no Giant, so such units stay in the list; among
    // giants only the bosses are spared. Just this local list is thinned out.
    std::erase_if(soldiers, [](const UnitBase* unit) {
        const auto* giant = dynamic_cast<const Giant*>(unit);
        return giant && giant->isBoss;
    });
    return soldiers;
}

// Returns the random offset it drew, because the units that come later have to be spawned at the
// same place as the portal.
float OpenPortal(bool isEnemy, float speed) {
    const float offset = RandomFloat(0, kWidestPortalOffset);
    GameManager::Instance().SpawnPortal(isEnemy, offset, speed);
    return offset;
}

void SpawnGolden(UnitType type, bool isEnemy, float offset) {
    GameManager::Instance().SpawnUnitWithCustomPosition(type, isEnemy, offset, UnitSkin::GOLD, true);
}

}  // namespace

void BoosterManager::Configure(const Config& fields) {
    // Each sound is looked up under its enumerator's own name, so renaming a power-up in the code
    // calls for the same change in the config.
    for (const PowerupName name : EnumValues<PowerupName>())
        fields["sounds"].ReadOptional(EnumName(name), sounds_[name]);
}

void BoosterManager::AddToDict(PowerupName name) {
    const auto entry = std::ranges::find(dictUse, name, &std::pair<PowerupName, int>::first);
    // A first use appends an entry of 0 and raises it to 1; the next use finds that entry and
    // makes it 2. New names go to the back and nothing is sorted, which is what keeps the order of
    // first use.
    ++(entry != dictUse.end() ? *entry : dictUse.emplace_back(name, 0)).second;
    GlobalEventManager::Instance().OnPowerupUse(name, GameManager::Instance().level->id);
    SoundManager::Instance().PlaySfxRewind(sounds_[name]);
}

std::string BoosterManager::PowerupUse() const {
    std::string text;
    for (const auto& [name, count] : dictUse) text += fmt::format("{0}_{1}", EnumName(name), count);
    return text;
}

void BoosterManager::ActiveMinerGoldRush(float duration) {
    // Without the stop, the earlier routine would wake first and clear the flag and the auras
    // while the new rush still runs.
    crnMinerGoldRush.Stop();
    crnMinerGoldRush = StartRoutine(Frenzy(&wasMinerGoldRush, UnitType::MINER, kGoldRushAura, duration));
    AddToDict(PowerupName::MinerGoldRush);
}

// Restarts in the same way as the gold rush, but with a flag and a task of its own, so the two can
// overlap without ending each other.
void BoosterManager::ActiveSwordmanRage(float duration) {
    crnSwordmanRage.Stop();
    crnSwordmanRage = StartRoutine(Frenzy(&wasUseSwordmanRage, UnitType::SWORD, kRageAura, duration));
    AddToDict(PowerupName::SwordmanRage);
}

// The flag also reaches those who are trained meanwhile; the aura marks only those who are here now.
Routine BoosterManager::Frenzy(bool* flag, UnitType type, int aura, float duration) {
    *flag = true;
    // Units are kept as handles because they may be gone when the wait ends; a handle that has
    // lost its unit tests false below and is skipped.
    HeldUnits glowing;
    for (UnitBase* unit : UnitsOfType(type)) glowing.emplace_back(unit)->EnableBoosterVFX(true, aura);
    co_await Seconds(duration);
    *flag = false;
    for (const auto& unit : glowing) {
        if (unit) unit->EnableBoosterVFX(false, aura);
    }
}

void BoosterManager::ActiveArcherRain(float duration, bool isEnemy) {
    // Only archers on the field at this moment get the rain. No flag is set, so those who join
    // later fight without it.
    for (UnitBase* archer : UnitsOfType(UnitType::ARCHER, isEnemy)) archer->ArcherRain(duration);
    AddToDict(PowerupName::ArcherRain);
}

void BoosterManager::ActiveSpearmanMadness(float duration, bool isEnemy) {
    for (UnitBase* unit : UnitsOfType(UnitType::SPEAR, isEnemy))
        unit->ChangeBlockDamagePercent(kBlockPercent, duration);
    AddToDict(PowerupName::SpearmanMadness);
}

void BoosterManager::MageOverPowered(float duration, bool isEnemy) {
    for (UnitBase* mage : UnitsOfType(UnitType::MAGE, isEnemy))
        mage->ChangeMinionAmountPerCast(kMinionsPerCast, duration);
    AddToDict(PowerupName::MageOverpowered);
}

void BoosterManager::GainStrength(float duration) {
    // With the side left out, UnitsOfType picks the player's giants.
    for (UnitBase* giant : UnitsOfType(UnitType::GIANT)) giant->SlowlyHeal(kGiantHealPercent, duration);
    AddToDict(PowerupName::GiantStrength);
}

void BoosterManager::StatueDefense(float duration) {
    const GameManager& battle = GameManager::Instance();
    for (BaseArcher* archer : battle.listBaseArcher) {
        // The walk ends at the first inactive archer, so the list is taken to hold its active ones
        // at the front; one standing behind a gap would get no bonus.
        if (!archer->IsActive()) break;
        archer->MultiplyATKDamage(kStatueArcherMultiplier, duration);
    }
    battle.playerGoal->ActiveStatueDefense(duration);
    AddToDict(PowerupName::StatueDefense);
}

void BoosterManager::HealAll() {
    for (UnitBase* unit : GameManager::Instance().playerUnitList) unit->HealToFullHP();
    AddToDict(PowerupName::HealAll);
}

void BoosterManager::MinorHeal() {
    for (UnitBase* unit : GameManager::Instance().playerUnitList) unit->HealPercentOfHP(kMinorHealPercent);
    AddToDict(PowerupName::MinorHeal);
}

void BoosterManager::SummonAtOnce(PowerupName name, UnitType type) {
    // No portal opens here, so there is no offset to share and no wait.
    SpawnGolden(type, false, 0);
    AddToDict(name);
}

void BoosterManager::SummonThroughPortal(PowerupName name, UnitType type, bool isEnemy) {
    const float offset = OpenPortal(isEnemy, kQuickPortalSpeed);
    // The lambda copies the type, the side and the offset, since it runs a second after this call
    // has returned. The wait is on real time, unlike the durations of the timed effects.
    Delay(
        kQuickPortalSeconds, [=] { SpawnGolden(type, isEnemy, offset); }, Timing::Real);
    AddToDict(name);
}

void BoosterManager::SummonTheElite(bool isEnemy) {
    EnemyControl::PlayReinforceClip();
    const float offset = OpenPortal(isEnemy, 1);
    AddToDict(PowerupName::SummonTheElite);
    // The march keeps no task, so a second summons does not cut the first one short.
    StartRoutine(MarchEliteOut(isEnemy, offset));
}

Routine BoosterManager::MarchEliteOut(bool isEnemy, float offset) {
    co_await RealSeconds(kElitePortalSeconds);
    // Four rounds of three make twelve golden units. The first appears after 1.2 seconds and the
    // last after about 1.2 + 11 * 0.2 = 3.4.
    for (int round = 0; round < kEliteRounds; ++round) {
        for (const UnitType type : kEliteRound) {
            SpawnGolden(type, isEnemy, offset);
            co_await RealSeconds(kEliteGapSeconds);
        }
    }
}

void BoosterManager::RainingGold() {
    // The button's place is given on the canvas, while the coins are spawned at a point in the
    // world, hence the conversion.
    const Vec2 start = CanvasToWorld(BoosterControler::Instance().PositionOf(PowerupName::RainingGold));
    EffectManager::Instance().SpawnCoinUseInGame(start.x, start.y, kRainingGold);
    AddToDict(PowerupName::RainingGold);
}

void BoosterManager::FreezeTime(float duration, bool isFreezingEnemy) {
    // Choosing the spawner once as a member pointer lets the same loop freeze either side.
    const auto spawnShell = isFreezingEnemy ? &EffectManager::SpawnFreezeEnemy : &EffectManager::SpawnFreezePlayer;
    HeldUnits held;
    for (UnitBase* unit : FormationOf(isFreezingEnemy)) {
        held.emplace_back(unit)->LockByFreezeBooster();
        const Vec2 feet = unit->GetNode().WorldPosition();
        (EffectManager::Instance().*spawnShell)(feet.x, feet.y - kFreezeShellDrop, unit->GetNode(), unit->GetOrder(),
                                                duration);
    }
    // Each side has its own task, so freezing one leaves the other's thaw alone. The stop keeps an
    // earlier routine from unlocking units before the new time is up.
    Task& freeze = isFreezingEnemy ? enemyFreeze_ : playerFreeze_;
    freeze.Stop();
    freeze = StartRoutine(HoldFrozen(std::move(held), duration));
    AddToDict(PowerupName::FreezeTime);
}

// Takes the list by value so that the coroutine owns it across the wait; a reference would dangle
// once FreezeTime has returned.
Routine BoosterManager::HoldFrozen(HeldUnits units, float duration) {
    co_await Seconds(duration);
    for (const auto& unit : units) {
        if (unit) unit->UnLockByFreezeBooster();
    }
}

void BoosterManager::ActiveLightningStorm() {
    // Each storm runs as a routine of the unit it strikes and draws its own number from 0 to 0.2,
    // so the bolts do not all share one.
    for (UnitBase* unit : EnemySoldiers()) unit->StartRoutine(unit->SpawnStorm(RandomFloat(0, kLatestBolt)));
    AddToDict(PowerupName::LightingStorm);
}

void BoosterManager::ActiveDivinePunishment() {
    for (UnitBase* unit : EnemySoldiers())
        unit->StartRoutine(unit->SpawnDivinePunishment(RandomFloat(0, kLatestPunishment)));
    AddToDict(PowerupName::DivinePunishment);
}

}  // namespace game
