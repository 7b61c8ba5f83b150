#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/Prelude.h"
#include "progression/talents/TalentData.h"
#include "units/UnitType.h"

namespace game {

// A PvP or conquer opponent. Levels are on the scale of the player's stored ones.
class Player {
public:
    std::string Name;
    int stastueConquerLevel = 0;
    int skinStatue = 0;
    int avatar = 0;  // a position in the list of bot avatars
    bool isDefeated = false;
    std::map<UnitType, int> unitConquerLevelDictionary;
    std::map<UnitType, UnitSkin> unitConquerSkinDictionary;
    std::map<UnitType, std::vector<TalentData>> unitConquerTalentDictionary;  // the statue's under GOAL

    int GetUnitLevel(UnitType type) const;
    UnitSkin GetUnitSkin(UnitType type) const;

    // The last value that the type's talents give to that effect: they do not add up. Minions go by the mage's.
    float GetUnitValueTalentByUnitType(UnitType type, TalentEffect talentEffect) const;

    // The saved form of a conquer opponent leaves out the talents, which are drawn anew after loading; a tournament's
    // opponents keep theirs, by their ids.
    Json ToJson(bool withTalents = false) const;
    static Player FromConfig(const Config& saved);
};

// The skins that a generated opponent may wear, each with its weight.
struct PlayerSkin {
    std::vector<UnitSkin> skin;
    std::vector<float> probability;

    UnitSkin RandomSkin() const;

    static PlayerSkin FromConfig(const Config& fields);
};

}  // namespace game
