/*
 * Chooses whom a unit fights. FindNearestEnemy scans the other army, FindSuitableEnemy then asks
 * MayEngage whether orders and the unit's state allow that enemy, and the answer is kept in a flag
 * shared by the side's units of one kind. That flag lets a kind join a fight that one of its units
 * has begun. The volley helpers below gather several targets and leave the flag alone.
 */
#include "battle/GameManager.h"
#include "battle/army/Army.h"
#include "foundation/GlobalSetting.h"
#include "units/base/UnitBase.h"

namespace game {
namespace {

constexpr float kWideZoneMargin = 0.5f;
constexpr float kOutOfSight = 9999;
constexpr float kVolleyReach = 1.25f;  // in attack ranges

}  // namespace

const std::vector<UnitBase*>& UnitBase::Enemies() const {
    return GameManager::Instance().UnitsOf(!_enemy);
}

bool UnitBase::InSafeZone(float fieldX) {
    return std::abs(fieldX) <= GameManager::Instance().SAFE_X;
}

bool UnitBase::InWideZone(float fieldX) {
    return std::abs(fieldX) <= GameManager::Instance().SAFE_X + kWideZoneMargin;
}

float UnitBase::RangeToTargetWithZPenalty(const ObjectBase& other) const {
    const Vec2 way = other.GroundPoint() - GroundPoint();
    // Depth weighs more or less than length, as the multiplier says: with 4, an enemy 3 along and
    // 2 deep is sqrt(9 + 16) = 5 away.
    return std::sqrt(way.x * way.x + Z_DISTANCE_MULTIPLIER_SQR * way.y * way.y);
}

// The hottest loop of a battle: every unit runs it over the whole other army in nearly every frame.
UnitBase* UnitBase::FindNearestEnemy() {
    UnitBase* statue = nullptr;
    UnitBase* nearest = nullptr;
    float nearestSqr = kOutOfSight * kOutOfSight;
    for (UnitBase* enemy : Enemies()) {
        // The GOAL stays out of the distance contest and is only a fallback, so it does not
        // trigger self-defence either.
        if (enemy->type == UnitType::GOAL) [[unlikely]] {
            if (enemy->IsStanding()) statue = enemy;
            continue;
        }
        const float dx = enemy->x - x;
        const float dz = enemy->z - z;
        const float distanceSqr = dx * dx + dz * dz;
        // Squares are compared to spare a root for each enemy, and IsStanding is asked only of one
        // that would win. At equal distance the earlier in the list stays.
        if (distanceSqr < nearestSqr && enemy->IsStanding()) [[unlikely]] {
            nearestSqr = distanceSqr;
            nearest = enemy;
        }
    }
    _needToSelfDefend = nearestSqr < selfDefendRange * selfDefendRange;

    // An enemy still beyond SAFE_X on its own side gives way to a standing GOAL. Without one it is
    // returned all the same, and null means that neither was found.
    const bool inTheOpen = nearest && nearest->x * Forward() <= GameManager::Instance().SAFE_X;
    return inTheOpen || !statue ? nearest : statue;
}

UnitBase* UnitBase::FindSuitableEnemy() {
    const bool dailyCombat = GlobalSetting::Instance().CheckStatus(PLAYER_STATUS::PLAYING_DAILY_COMBAT);
    UnitBase* enemy = FindNearestEnemy();
    if (enemy && !MayEngage(*enemy, dailyCombat ? 0 : kHoldLine)) enemy = nullptr;
    // MayEngage has read the old value by now. One unit that finds nobody clears the flag for its
    // kind, until another of them sets it again from FORMATION.
    KindIsEngaged() = enemy != nullptr;
    return enemy;
}

bool UnitBase::MayEngage(const UnitBase& enemy, float holdLine) const {
    if (enemy.x * Forward() > holdLine && !OwnArmy().HasOrder(type, GlobalOrder::ATTACK)) return false;
    // The first of a kind can start a fight only from FORMATION. Once the kind is engaged, the
    // unit's state no longer matters, only whether the enemy is in the safe zone.
    return KindIsEngaged() ? InSafeZone(enemy.x) : state == UnitState::FORMATION;
}

bool& UnitBase::KindIsEngaged() const {
    return GameManager::Instance().InterceptingOf(_enemy)[type];
}

UnitBase* UnitBase::FirstEnemyWithin(UnitType kind, float reach) const {
    const auto& enemies = Enemies();
    // Only the first of that kind in the list is measured; a later one within reach is not
    // considered.
    const auto first = std::ranges::find(enemies, kind, &UnitBase::type);
    return first != enemies.end() && RangeToTarget(**first) < reach ? *first : nullptr;
}

std::array<UnitBase*, 3> UnitBase::FindListNearestEnemy(const UnitBase* lockedTarget) {
    std::array<UnitBase*, 3> found{};
    const auto inReach = [&](const UnitBase& enemy) {
        // With an attackRange of 4, enemies up to 5 away qualify.
        return &enemy != lockedTarget && RangeToTargetWithZPenalty(enemy) <= attackRange * kVolleyReach;
    };
    // Takes the first three in list order, not sorted by distance. Places left over stay null, so
    // callers must check each.
    std::ranges::copy(FirstEnemies(std::ssize(found), inReach), found.begin());
    return found;
}

std::vector<UnitBase*> UnitBase::FirstEnemies(int count, const std::function<bool(const UnitBase&)>& test) const {
    std::vector<UnitBase*> found;
    for (UnitBase* enemy : Enemies()) {
        if (std::ssize(found) == count) break;
        if (enemy->IsStanding() && test(*enemy)) found.push_back(enemy);
    }
    return found;
}

}  // namespace game
