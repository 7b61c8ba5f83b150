/*
 * Brings units onto the field, keeps the two sides' lists and opens the portals that troops step
 * out of. Most spawns share one path: a public method fills in the arrival's place, skin and
 * level, Draw makes the unit from its template, and Enlist lists it and lets it enter. Statue
 * archers and the chapter boss go their own way. Configure must have filled the templates,
 * OnCreate must have found the unit managers and the level must be set before units are spawned.
 */
#include "battle/field/Battlefield.h"

#include "battle/enemy/EnemyControl.h"
#include "battle/field/Props.h"
#include "battle/field/UnitManager.h"
#include "battle/flow/Context.h"
#include "battle/levels/Level.h"
#include "battle/stats/BossData.h"
#include "foundation/player/PlayerData.h"
#include "shop/tasks/AchievementManager.h"
#include "units/army/BaseArcher.h"
#include "units/army/Minion.h"

namespace game {

namespace {

constexpr float kEndlessEntryMargin = 0.5f;
constexpr float kTowerHeight = 5;
constexpr float kBossZ = 4;
constexpr int kLevelsBeforeEnemyArchers = 2;

constexpr float kPortalZ = 5;
constexpr float kPortalZSpread = 0.7f;
constexpr float kPortalLowest = -0.7f;
constexpr float kPortalHighest = 0.3f;
constexpr float kMaxPortalOffset = 3.1f;
constexpr float kPortalOpeningSeconds = 0.5f;

// A task is advanced when the player's units of that kind number exactly `size`.
struct ArmySizeTask {
    UnitType type;
    int size;
    ACHIEVEMENTTYPE task;
};

constexpr std::array kArmySizeTasks{
    ArmySizeTask{UnitType::MINER, 10, ACHIEVEMENTTYPE::ACHIEVEMENT_update_full_miner},
    ArmySizeTask{UnitType::SPEAR, 15, ACHIEVEMENTTYPE::ACHIVEMENT_update_full_spearman},
    ArmySizeTask{UnitType::ARCHER, 30, ACHIEVEMENTTYPE::ACHIVEMENT_update_full_archer},
};

// Takes the list by value, so the erasing thins a copy and the battlefield's own list stays whole.
Battlefield::Units OfType(Battlefield::Units units, UnitType type) {
    std::erase_if(units, [type](const UnitBase* unit) { return unit->type != type; });
    return units;
}

}  // namespace

void Battlefield::Configure(const Config& fields) {
    fields.ReadOptional("FIELD_W", FIELD_W);
    fields.ReadOptional("MAX_X", MAX_X);
    fields.ReadOptional("SAFE_X", SAFE_X);
    fields.ReadOptional("MIN_Z", MIN_Z);
    fields.ReadOptional("MAX_Z", MAX_Z);
    fields.Read("portalPlayer", portalPlayer);
    fields.Read("portalEnemy", portalEnemy);
    fields.Read("portalPoint", portalPoint_);
    for (const auto& [name, templateName] : fields["unitTemplates"].Members()) {
        const auto type = ParseEnum<UnitType>(name);
        // The next line dereferences the result, so a name that is no UnitType has to be stopped
        // here.
        if (!type) templateName.Fail("not a kind of unit");
        unitTemplates[*type] = templateName.As<std::string>();
    }
}

// SideOf dereferences both pointers, so it may not be called before this has run.
void Battlefield::OnCreate() {
    playerUnit = &GetNode().Child<UnitManager>("playerUnit");
    enemyUnit = &GetNode().Child<UnitManager>("enemyUnit");
}

Battlefield::Units Battlefield::GetPlayerTypeUnitList(UnitType type) const {
    return OfType(playerUnitList, type);
}

Battlefield::Units Battlefield::GetEnemyTypeUnitList(UnitType type) const {
    return OfType(enemyUnitList, type);
}

// Takes the pointer off its side's list without destroying the unit. A unit that is not listed
// changes nothing.
void Battlefield::RemoveUnit(UnitBase& unit) {
    std::erase(UnitsOf(unit.IsEnemy()), &unit);
}

void Battlefield::SetstateUnit(UnitType type, bool isEnemy, UnitState state) {
    for (UnitBase* unit : UnitsOf(isEnemy)) {
        // The dead and those not standing keep their state, so an order cannot revive a fallen
        // unit.
        if (unit->type == type && unit->state != UnitState::DEAD && unit->IsStanding()) unit->state = state;
    }
    // Recorded for the kind as a whole, even if no unit of it is on the field or none could take
    // the state.
    InterceptingOf(isEnemy)[type] = state == UnitState::INTERCEPT;
}

UnitBase* Battlefield::SpawnUnit(UnitType type, bool isEnemy, int unitLevel) {
    SpawnArgs arrival = AtEdge(isEnemy);
    arrival.level = unitLevel;
    if (isEnemy) {
        arrival.skin = level->GetEnemySkin();
    } else {
        // Counted before the new unit is drawn, so ten miners are noticed when the next unit, of
        // whatever kind, is spawned.
        AdvanceArmySizeTasks();
        // The player's side is the negative one: with MAX_X at 40 the unit enters at -40.5, a
        // little further out.
        if (InEndless()) arrival.px -= kEndlessEntryMargin;
    }
    UnitBase* unit = Enlist(Draw(type), arrival);
    if (isEnemy) AnswerGiant(type);
    return unit;
}

UnitBase* Battlefield::SpawnUnitWithCustomPosition(UnitType type, bool isEnemy, float tmpX, UnitSkin skin,
                                                   bool isBooster) {
    // Player units that are asked for with a skin of their own do not advance the tasks.
    if (!isEnemy && skin == UnitSkin::NONE) AdvanceArmySizeTasks();
    // The depth varies from 4.3 to 5.7, which keeps troops from the same portal from standing in
    // one spot.
    UnitBase* unit = Enlist(Draw(type), {.px = PortalX(isEnemy, tmpX),
                                         .pz = kPortalZ + RandomFloat(-kPortalZSpread, kPortalZSpread),
                                         .enemy = isEnemy,
                                         .skin = PortalSkin(type, isEnemy, skin),
                                         .booster = isBooster});
    if (!isEnemy) AnswerGiant(type);
    return unit;
}

// Uses the level written in the reinforcement entry and marks the unit as a reinforcement, which
// sets it apart from one that was trained.
UnitBase* Battlefield::SpawnReinforceUnit(const ReinforceUnit& reinforceUnit) {
    SpawnArgs arrival = AtEdge(true);
    arrival.skin = level->GetEnemySkin();
    arrival.reinforce = true;
    arrival.level = reinforceUnit.level;
    return Enlist(Draw(reinforceUnit.type), arrival);
}

// GOLD applies on both sides, without asking the level for a skin, and these units do not advance
// the army size tasks.
UnitBase* Battlefield::SpawnGoldenUnit(UnitType type, bool isEnemy, bool isbooster) {
    SpawnArgs arrival = AtEdge(isEnemy);
    arrival.skin = UnitSkin::GOLD;
    arrival.booster = isbooster;
    return Enlist(Draw(type), arrival);
}

UnitBase* Battlefield::SpawnMinion(float x, float z, bool isEnemy, Mage& mage) {
    UnitBase* minion = Draw(UnitType::MINION);
    // The mage is attached before Enlist calls Spawn, so the minion already knows its mage when it
    // enters.
    if (minion) minion->GetNode().Get<Minion>().SetMage(&mage);
    return Enlist(minion, {.px = x, .pz = z, .enemy = isEnemy});
}

void Battlefield::SpawnBaseArcher(float z, bool isEnemy) {
    // Judged by the player's progress and not by the level being played: someone whose highest
    // level is 2 or more meets enemy archers even on replaying the first level.
    const bool isBeginner = InStory() && PlayerData::Instance().HighestLevel() < kLevelsBeforeEnemyArchers;
    if (isEnemy && (InEndless() || isBeginner || level->levelType == LevelType::kBoss)) return;
    UnitBase* unit = Draw(UnitType::BASE_ARCHER);
    if (!unit) return;
    // Statue archers go into lists of their own and not through Enlist, so loops over a side's
    // units do not meet them.
    unit->Spawn({.py = InEndless() ? kTowerHeight : 0, .pz = z, .enemy = isEnemy});
    (isEnemy ? listBaseArcherEnemy : listBaseArcher).push_back(&unit->GetNode().Get<BaseArcher>());
    unit->ResetScale();
}

// A boss chooses its own size and facing.
void Battlefield::SpawnChapterBoss() {
    // The template name comes from BossData, so the boss needs no entry in unitTemplates.
    auto& boss = Spawn<UnitBase>(BossData::Instance().CurrentBoss());
    enemyUnitList.push_back(&boss);
    boss.Spawn({.px = MAX_X, .pz = kBossZ, .enemy = true, .level = level->bossLevel});
}

void Battlefield::SpawnPortal(bool isEnemy, float x, float timeScale) {
    EnemyControl::PlayReinforceClip();
    auto& portal = Instantiate<Portal>(isEnemy ? portalEnemy : portalPlayer);
    // The lift comes from the cosmetic random source, apart from the RandomFloat draws that place
    // units. It shifts the portal between 0.7 below and 0.3 above the portal point.
    const float lift = World::Current().cosmetic.Float(kPortalLowest, kPortalHighest);
    portal.GetNode().position = {PortalX(isEnemy, x), portalPoint_.y + lift};
    portal.SetSpeed(timeScale);
}

// The caller has to pass the returned offset on as `tmpX`, or its troops would appear beside the
// portal.
float Battlefield::OpenPlayerPortal() {
    const float offset = RandomFloat(0, kMaxPortalOffset);
    SpawnPortal(false, offset, 1);
    return offset;
}

void Battlefield::SendThroughPortal(const PortalTroops& troops) {
    StartRoutine(StepOutOfPortal(troops, OpenPlayerPortal()));
}

Routine Battlefield::StepOutOfPortal(PortalTroops troops, float offset) {
    co_await RealSeconds(kPortalOpeningSeconds);
    for (int i = 0; i < troops.count; ++i) {
        SpawnUnitWithCustomPosition(troops.type, false, offset, troops.skin, troops.isBooster);
        co_await RealSeconds(troops.interval);
    }
}

UnitBase* Battlefield::Draw(UnitType type) const {
    const auto entry = unitTemplates.find(type);
    return entry == unitTemplates.end() ? nullptr : &Spawn<UnitBase>(entry->second);
}

// Accepts the null that Draw gives for a kind without a template and hands it on, so callers need
// no test of their own. The unit is listed before Spawn, so code that runs during its entry
// already finds it there.
UnitBase* Battlefield::Enlist(UnitBase* unit, const SpawnArgs& arrival) {
    if (!unit) return nullptr;
    UnitsOf(arrival.enemy).push_back(unit);
    unit->Spawn(arrival);
    unit->ResetScale();
    return unit;
}

SpawnArgs Battlefield::AtEdge(bool isEnemy) const {
    return {.px = SideSign(isEnemy) * MAX_X, .pz = RandomFloat(MIN_Z, MAX_Z), .enemy = isEnemy};
}

// The offset moves towards the centre on both sides: with the portal point at 20 and an offset of
// 3, the enemy's is at 17 and the player's at -17.
float Battlefield::PortalX(bool isEnemy, float offset) const {
    return SideSign(isEnemy) * (portalPoint_.x - offset);
}

// Outside endless, and for kinds beyond GIANT, the asked skin holds, with the level's skin for an
// enemy asked with NONE. In endless the player's troops turn gold, and the enemy's take theirs
// from the level's list, where SWORD is entry 0. A kind before SWORD or past the end of the list
// falls back to the usual skin.
UnitSkin Battlefield::PortalSkin(UnitType type, bool isEnemy, UnitSkin asked) const {
    const UnitSkin usual = isEnemy && asked == UnitSkin::NONE ? level->GetEnemySkin() : asked;
    if (!InEndless() || type > UnitType::GIANT) return usual;
    if (!isEnemy) return UnitSkin::GOLD;
    const int index = ToInt(type) - ToInt(UnitType::SWORD);
    return index >= 0 && index < std::ssize(level->listUnitSkins) ? level->listUnitSkins[index] : usual;
}

// The fallen count until they leave the field; arrows, which share their archer's parent, do not.
void Battlefield::AdvanceArmySizeTasks() const {
    for (const ArmySizeTask& goal : kArmySizeTasks) {
        // The match is exact: 15 spearmen advance the task, 14 or 16 do not.
        if (std::ssize(playerUnit->GetUnitParent(goal.type).FindAll<UnitBase>()) == goal.size) {
            AchievementManager::Instance().UpdateAchivement(goal.task, true);
        }
    }
}

// Other kinds of unit, and levels other than pvp, leave the enemy's tactic alone.
void Battlefield::AnswerGiant(UnitType type) const {
    if (type == UnitType::GIANT && level->levelType == LevelType::kPvP) EnemyControl::Instance().RandomTactic(type);
}

}  // namespace game
