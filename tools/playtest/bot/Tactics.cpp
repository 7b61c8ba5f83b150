/*
 * Weighs the two armies and decides what to train and whether to attack. The constructor sums the
 * strengths once, and the other methods compare those sums with live values such as gold, supply
 * and remaining time, so an object is good for one moment of the battle. Recruit balances the army
 * by supply and puts wanted miners first. Order uses different thresholds for starting and for
 * breaking off an attack, so that small changes in strength do not make it waver.
 */
#include "playtest/bot/Tactics.h"

#include "battle/GameManager.h"
#include "battle/army/PlayerControl.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/levels/Level.h"
#include "battle/statue/Goal.h"

namespace game {
namespace {

using enum UnitType;

// How the army's supply is shared out, and what reach and splash add to a kind's plain strength.
struct Role {
    // A kind without a role keeps a share of 0, and dividing by it would make its fullness
    // infinite, so it would be chosen last.
    float share = 0;
    float edge = 1;
};

constexpr PerType<Role> kRoles = [] {
    PerType<Role> roles;
    roles[SWORD] = {3, 1};
    roles[ARCHER] = {4, 1.2f};
    roles[SPEAR] = {4, 1};
    roles[MAGE] = {2.5f, 1.3f};
    roles[GIANT] = {4, 1.2f};
    return roles;
}();

constexpr int kMinersPerPile = 3;  // two mine while one carries
constexpr int kMostMiners = 10;
constexpr int kFewestMiners = 3;
constexpr int kMinerPaybackSeconds = 45;

constexpr float kSwordmanStrength = 40;
constexpr float kStatueGuard = 3 * kSwordmanStrength;  // its archers
constexpr float kSmallestRaid = 8 * kSwordmanStrength;
constexpr float kAttackOdds = 1.5f;
constexpr float kBreakOffOdds = 0.6f;
constexpr float kOverrunOdds = 2;  // against a defender who need only hold out
constexpr int kLastAssaultSeconds = 100;
constexpr int kSpareSupply = 3;

// The strength of a crowd grows with both its health and its blows; the root makes it add up over units.
float Strength(const UnitBase& unit) {
    if (unit.type == GOAL || unit.type == MINER) return 0;
    // Health of 100 and damage of 16 give a root of 40, and an archer's edge makes that 48. Health
    // is kept from going below zero, since the root of a negative number is not a number.
    return std::sqrt(std::max(unit.health, 0.0f) * unit.damage) * kRoles[unit.type].edge;
}

int FreeSupply() {
    const PlayerControl& army = PlayerControl::Instance();
    return army.population - army.totalUnitNumber;
}

}  // namespace

Tactics::Tactics() {
    const GameManager& battle = GameManager::Instance();
    for (const UnitBase* unit : battle.playerUnitList) own_ += Strength(*unit);
    for (const UnitBase* unit : battle.enemyUnitList) {
        enemy_ += Strength(*unit);
        // Invaders are the enemies at a negative x. They are counted in enemy_ as well.
        if (unit->x < 0) invaders_ += Strength(*unit);
    }
}

std::optional<UnitType> Tactics::Recruit(const std::vector<UnitType>& onOffer) const {
    const PlayerControl& army = PlayerControl::Instance();
    const auto affordable = [&](UnitType type) { return army.gold >= army.unitCost[type]; };
    // The supply a kind uses, measured against its share; the lowest is trained next. The half
    // lets kinds with no units yet differ: at a supply of 1 each, archers have 0.5 / 4 = 0.125 and
    // swords 0.5 / 3 = 0.167, so an archer comes first, and then at 1.5 / 4 = 0.375 it is the
    // sword's turn.
    const auto fullness = [&](UnitType type) {
        return (static_cast<float>(army.unitNumber[type]) + 0.5f) * static_cast<float>(army.unitPopulation[type]) /
               kRoles[type].share;
    };

    std::optional<UnitType> choice;
    for (const UnitType type : onOffer) {
        if (army.unitPopulation[type] > FreeSupply()) continue;
        if (type == MINER) {
            // A wanted miner overrides any choice made so far. If the gold is short, nothing is
            // trained, so that it can be saved.
            if (WantsMiner()) return affordable(MINER) ? std::optional(MINER) : std::nullopt;
        } else if (affordable(type) || !IsThreatened()) {  // with the enemy at the gate there is no time to save
            if (!choice || fullness(type) < fullness(*choice)) choice = type;
        }
    }
    // A choice that is too dear gives nothing, which saves gold for it instead of spending it on a
    // less needed kind.
    return choice && affordable(*choice) ? choice : std::nullopt;
}

bool Tactics::WantsMiner() const {
    const GameManager& battle = GameManager::Instance();
    const int miners = PlayerControl::Instance().unitNumber[MINER];
    // Two gold piles allow 6 miners; four would allow 12 but are held to 10.
    if (miners >= std::min(kMinersPerPile * battle.level->maxGoldPile, kMostMiners)) return false;
    // A remaining time of 0 or less is treated as no time limit.
    if (battle.remainTime > 0 && battle.remainTime < kMinerPaybackSeconds) return false;
    // Under threat only the first three miners are still replaced, and only while no enemy has
    // crossed over.
    return !IsThreatened() || (miners < kFewestMiners && invaders_ == 0);
}

bool Tactics::IsThreatened() const {
    const bool coming = EnemyControl::Instance().globalOrder == GlobalOrder::ATTACK;
    // An enemy on the attack counts with its whole army, otherwise only with its invaders. The
    // comparison is strict, so two empty sides are no threat.
    return own_ < (coming ? enemy_ : invaders_);
}

bool Tactics::IsShortOfTime() const {
    const GameManager& battle = GameManager::Instance();
    const GameResult atTimeOut = battle.Kind().atTimeOut;
    // A tie is worth hurrying to avoid only for the stronger side.
    const bool mustHurry = atTimeOut == GameResult::LOSE || (atTimeOut == GameResult::TIE && own_ > enemy_);
    return mustHurry && battle.remainTime > 0 && battle.remainTime < kLastAssaultSeconds;
}

// What an attack will meet besides the enemy's army.
float Tactics::Defences() const {
    const GameManager& battle = GameManager::Instance();
    if (!battle.enemyGoal) return 0;
    float defences = kStatueGuard;
    if (battle.enemyGoal->reinforcementCalled) return defences;
    for (const ReinforceUnit& entry : battle.level->reinforcements) {
        defences += kSwordmanStrength *
                    static_cast<float>(entry.amount * PlayerControl::Instance().unitPopulation[entry.type]) / 2;
    }
    return defences;
}

GlobalOrder Tactics::Order() const {
    const GameManager& battle = GameManager::Instance();
    if (IsShortOfTime()) return GlobalOrder::ATTACK;
    if (PlayerControl::Instance().globalOrder == GlobalOrder::ATTACK) {
        // An attack under way goes on at much worse odds than it takes to start one: against 400
        // it continues above 240, but never at 120 or less.
        return own_ > kBreakOffOdds * enemy_ && own_ > kStatueGuard ? GlobalOrder::ATTACK : GlobalOrder::DEFEND;
    }

    const bool holdingOutWins = battle.Kind().atTimeOut == GameResult::WIN && battle.remainTime > 0;
    const bool cannotGrow = FreeSupply() <= kSpareSupply && !holdingOutWins;
    // Against an army of 400 and defences of 120, an attack needs 1.5 * 520 = 780, or 1040 where
    // holding out wins. Against no army it would be 180, which the smallest raid raises to 320.
    const float needed = std::max((holdingOutWins ? kOverrunOdds : kAttackOdds) * (enemy_ + Defences()), kSmallestRaid);
    // An army with almost no supply left attacks even below that strength, since waiting would not
    // make it larger, but not while invaders are on its side.
    return own_ >= needed || (cannotGrow && invaders_ == 0) ? GlobalOrder::ATTACK : GlobalOrder::DEFEND;
}

}  // namespace game
