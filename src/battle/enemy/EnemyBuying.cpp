// What the enemy spends its gold on: miners, the answer to the player's army, or the mix of a tactic.

#include <numeric>

#include "battle/GameManager.h"
#include "battle/army/PlayerControl.h"
#include "battle/enemy/AIFormationData.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/levels/Level.h"
#include "foundation/util/FunctionCommon.h"
#include "progression/upgrades/UnitUpgrade.h"

namespace game {

namespace {

using enum UnitType;

// A row for each kind to be countered and a column for each answer, both in the order of kFighterTypes. A draw from 0
// to 100 takes the first allowed column whose bound it is below, so a forbidden kind passes its share to the right.
constexpr float kAlways = std::numeric_limits<float>::infinity();
constexpr std::array<std::array<float, kFighterTypes.size()>, kFighterTypes.size()> kCounterBounds{{
    {5, 35, 50, 70, kAlways},
    {5, 15, 40, 50, kAlways},
    {5, 10, 40, 70, kAlways},
    {15, 40, 50, 70, kAlways},
    {0, 10, 50, 60, kAlways},
}};

constexpr int kNoTactic = -1;
constexpr int kSwordTactic = 1;  // not worth it with weak swordmen
constexpr int kStrongSwordLevel = 10;
constexpr int kBowAndSpearTactic = 2;
constexpr int kSurvivalLevelsPerWave = 2;

}  // namespace

bool EnemyControl::CanTrainMiner() const {
    if (!GameManager::Instance().Kind().enemyHasBase || IsUnitNumberLimit() || unitNumber[MINER] >= maxMiner)
        return false;
    return unitNumber[MINER] < PlayerControl::Instance().unitNumber[MINER] || RandomInt(0, 2) == 0;
}

bool EnemyControl::CheckUnitAllowed(UnitType type) const {
    return std::ranges::count(levelData->enemyUnits, type, &ReinforceUnit::type) > 0;
}

UnitType EnemyControl::DecideWhichUnitToBuild() const {
    const UnitType strongest =
        aiType == AIType::RANDOM ? FunctionCommon::Random(kFighterTypes) : PlayerControl::Instance().StrongestType();
    const UnitType answer = RandomUnitWantToBuild(strongest == GOAL ? SWORD : strongest);
    return answer == GOAL ? SWORD : answer;
}

UnitType EnemyControl::RandomUnitWantToBuild(UnitType toCounter) const {
    const auto& bounds = kCounterBounds.at(ToInt(toCounter) - ToInt(SWORD));
    const float draw = RandomFloat(0, 100);
    for (std::size_t column = 0; column < bounds.size(); ++column) {
        if (draw < bounds[column] && CheckUnitAllowed(kFighterTypes[column])) return kFighterTypes[column];
    }
    return GOAL;
}

// True when this frame's turn went to a miner, affordable or not.
bool EnemyControl::BuyMinerIfDue() {
    if (!CanTrainMiner()) return false;
    if (Recruit(MINER)) unitWantToBuild = GOAL;
    return true;
}

// This AI never saves up: what it cannot pay for now is forgotten.
void EnemyControl::BuyCounter() {
    if (!IsUnitNumberLimit()) Recruit(DecideWhichUnitToBuild());
}

void EnemyControl::BuyForPvp() {
    if (tactic == kNoTactic) {
        if (unitWantToBuild == GOAL && IsUnitNumberLimit()) return;
        if (unitWantToBuild == GOAL) unitWantToBuild = AllowedOrMage(DecideWhichUnitToBuild());
        if (Recruit(unitWantToBuild)) unitWantToBuild = GOAL;
        return;
    }

    if (listUnitToBuild.empty()) DrawTactic();
    if (listUnitToBuild.empty()) return;
    // Placing a giant can re-draw the tactic, even to none at all: then nothing is wished for until the next frame.
    const auto wishFromTactic = [this] {
        unitWantToBuild = listUnitToBuild.empty() ? GOAL : AllowedOrMage(FunctionCommon::Random(listUnitToBuild));
    };
    if (unitWantToBuild == GOAL) wishFromTactic();
    if (!IsUnitNumberLimit() && Recruit(unitWantToBuild)) wishFromTactic();
}

// The gold is spent, but only the level's own waves take the field.
void EnemyControl::BuyOnPaper() {
    if (GameManager::Instance().Kind().enemyHasBase && unitNumber[MINER] < maxMiner && !IsUnitNumberLimit()) {
        TrainUnit(MINER);
        return;
    }
    if (unitWantToBuild == GOAL && !IsUnitNumberLimit()) unitWantToBuild = DecideWhichUnitToBuild();
    if (unitWantToBuild != GOAL && TrainUnit(unitWantToBuild)) unitWantToBuild = GOAL;
}

// One free unit a frame.
void EnemyControl::FillSurvivalWave() {
    if (IsUnitNumberLimit()) canDailySurvivalTrain = false;
    if (!canDailySurvivalTrain) return;
    if (listUnitToBuild.empty()) return DrawTactic();
    const UnitType type = FunctionCommon::Random(listUnitToBuild);
    const int unitLevel = UnitUpgrade::Instance().GetLevel(type) + kSurvivalLevelsPerWave * (waveNumber - 1);
    GameManager::Instance().SpawnUnit(type, true, unitLevel);
}

// Pays for one unit, if the gold is there.
bool EnemyControl::TrainUnit(UnitType type) {
    if (gold < unitCost[type]) return false;
    gold -= unitCost[type];
    return true;
}

bool EnemyControl::Recruit(UnitType type) {
    if (!TrainUnit(type)) return false;
    GameManager::Instance().SpawnUnit(type, true, levelData->GetEnemyUnitLevel(type));
    return true;
}

UnitType EnemyControl::AllowedOrMage(UnitType type) const {
    return type == GIANT && !CheckUnitAllowed(GIANT) ? MAGE : type;
}

void EnemyControl::DrawTactic() {
    SetUpTactic();
    RandomTactic(GOAL);
}

void EnemyControl::SetUpTactic() {
    std::vector<int> candidates(AIFormationData::Instance().listFormations.size());
    std::iota(candidates.begin(), candidates.end(), 0);
    const auto isWeakSword = [](const ReinforceUnit& unit) {
        return unit.type == SWORD && unit.level < kStrongSwordLevel;
    };
    if (std::ranges::any_of(levelData->enemyUnits, isWeakSword)) std::erase(candidates, kSwordTactic);
    if (!CheckUnitAllowed(ARCHER) || !CheckUnitAllowed(SPEAR)) std::erase(candidates, kBowAndSpearTactic);
    PickTactic(std::move(candidates));
}

void EnemyControl::RandomTactic(UnitType unitRequire) {
    if (std::ranges::count(listUnitToBuild, unitRequire) > 0) return;
    const auto& tactics = AIFormationData::Instance().listFormations;
    std::vector<int> candidates;
    for (int index = 0; index < std::ssize(tactics); ++index) {
        if (unitRequire == GOAL || tactics[index].contains(unitRequire)) candidates.push_back(index);
    }
    PickTactic(std::move(candidates));
}

// Going without a tactic is always among the choices.
void EnemyControl::PickTactic(std::vector<int> candidates) {
    candidates.push_back(kNoTactic);
    tactic = FunctionCommon::Random(candidates);
    dictTactic = tactic == kNoTactic ? AIFormationData::Tactic() : AIFormationData::Instance().listFormations[tactic];
    listUnitToBuild.clear();
    for (const auto& [type, count] : dictTactic) listUnitToBuild.push_back(type);
}

}  // namespace game
