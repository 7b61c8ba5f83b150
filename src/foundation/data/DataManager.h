#pragma once

#include <string>

#include "battle_ui/rewards/GameReward.h"
#include "foundation/Singleton.h"
#include "units/UnitType.h"

namespace game {

class Character;
class Powerup;
class Statue;
struct TalentData;

// The one door to the stat, power-up and talent tables. Lookups that may find nothing give a pointer.
class DataManager : public SingletonClass<DataManager> {
public:
    game::Character& Character(UnitType type) const;
    game::Statue& Statue() const;

    game::Powerup* Powerup(int id) const;
    game::Powerup* PowerupInList(int position) const;
    std::string GetThumnailPowerUp(int id) const;
    void SavePowerUp() const;

    const TalentData* talentDatabyID(int id) const;
    const TalentData* talentDatabyIndexType(UnitType type, int index) const;

    // The picture that stands for a kind of reward; empty for a value that is no kind.
    std::string GetRewardSprite(REWARDTYPE type) const;
};

}  // namespace game
