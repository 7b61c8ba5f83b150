/*
 * Adds up one score over a run of unit types, taking the strength of each from a function that the
 * caller supplies. The player's own score passes zeros for types that are still locked.
 */
#include "foundation/player/PowerScore.h"

#include "battle/stats/Character.h"
#include "foundation/data/DataManager.h"
#include "foundation/player/PlayerData.h"

namespace game {

int PowerScore(const std::function<Strength(const Character&)>& strengthOf) {
    constexpr float kScale = 1.89f;
    float sum = 0;
    for (int type = ToInt(UnitType::BASE_ARCHER); type <= ToInt(UnitType::MINION); ++type) {
        const auto [hp, damage, armour] = strengthOf(DataManager::Instance().Character(static_cast<UnitType>(type)));
        // Armour counts in proportion to health: 100 hp, 20 damage and 0.5 armour add 170.
        sum += hp + damage + armour * hp;
    }
    return RoundToInt(sum * kScale);
}

float PlayerData::POWER() const {
    return static_cast<float>(PowerScore([](const Character& row) {
        return row.IsUnlocked() ? Strength{row.FINALHP(), row.FINALDAMAGE(), row.FINALRECIEVEDDAMAGE()} : Strength{};
    }));
}

}  // namespace game
