/*
 * Answers for an opponent's levels, skins and talents by unit type, and turns the opponent into
 * JSON and back. Lookups fall back to level 0, no skin or a talent value of 0 when a type has no
 * entry, so callers need no check of their own. Reading is tolerant of stored values: levels are
 * clamped, and skins or talents that the game does not know are dropped.
 */
#include "battle/stats/Player.h"

#include "foundation/data/DataManager.h"
#include "foundation/saving/EnumMap.h"
#include "foundation/util/FunctionCommon.h"
#include "progression/upgrades/UnitUpgrade.h"

namespace game {

int Player::GetUnitLevel(UnitType type) const {
    // The statue and its archers share one level, so an entry for either in the dictionary is not
    // consulted.
    if (type == UnitType::GOAL || type == UnitType::BASE_ARCHER) return stastueConquerLevel;
    const auto found = unitConquerLevelDictionary.find(type);
    return found == unitConquerLevelDictionary.end() ? 0 : found->second;
}

UnitSkin Player::GetUnitSkin(UnitType type) const {
    const auto found = unitConquerSkinDictionary.find(type);
    return found == unitConquerSkinDictionary.end() ? UnitSkin::NONE : found->second;
}

float Player::GetUnitValueTalentByUnitType(UnitType type, TalentEffect talentEffect) const {
    const bool isMinion = type == UnitType::MINION;
    const auto talents = unitConquerTalentDictionary.find(isMinion ? UnitType::MAGE : type);
    if (talents == unitConquerTalentDictionary.end()) return 0;

    float last = 0;
    for (const TalentData& talent : talents->second) {
        // For a minion both the list and the effect are switched: HP is looked up as MINIONHP
        // among the mage's talents. A talent without a value for the effect leaves the earlier one
        // standing.
        for (float value : talent.ValuesOf(isMinion ? GetMinionTalentEffect(talentEffect) : talentEffect)) last = value;
    }
    return last;
}

Json Player::ToJson(bool withTalents) const {
    std::map<UnitType, std::vector<int>> talentIds;
    // Without talents the key is still written, from an empty map.
    if (withTalents) {
        for (const auto& [type, talents] : unitConquerTalentDictionary) {
            std::ranges::transform(talents, std::back_inserter(talentIds[type]), &TalentData::id);
        }
    }
    return {{"Name", Name},
            {"stastueConquerLevel", stastueConquerLevel},
            {"skinStatue", skinStatue},
            {"avatar", avatar},
            {"isDefeated", isDefeated},
            {"unitConquerLevelDictionary", WriteEnumMap(unitConquerLevelDictionary)},
            {"unitConquerSkinDictionary", WriteEnumMap(unitConquerSkinDictionary)},
            {"unitConquerTalentDictionary", WriteEnumMap(talentIds)}};
}

Player Player::FromConfig(const Config& saved) {
    Player player;
    saved.Read("Name", player.Name);
    player.stastueConquerLevel = ClampStoredLevel(saved.Get<int>("stastueConquerLevel"));
    saved.ReadOptional("skinStatue", player.skinStatue);
    saved.Read("avatar", player.avatar);
    saved.Read("isDefeated", player.isDefeated);
    for (const auto& [type, level] : ReadEnumMap<UnitType, int>(saved["unitConquerLevelDictionary"])) {
        player.unitConquerLevelDictionary[type] = ClampStoredLevel(level);
    }
    for (const auto& [type, skin] : ReadEnumMap<UnitType, int>(saved["unitConquerSkinDictionary"])) {
        // Read as a plain number first, so that one matching no skin becomes NONE.
        player.unitConquerSkinDictionary[type] = EnumFromInt<UnitSkin>(skin).value_or(UnitSkin::NONE);
    }
    if (!saved.Has("unitConquerTalentDictionary")) return player;
    for (const auto& [type, ids] : ReadEnumMap<UnitType, std::vector<int>>(saved["unitConquerTalentDictionary"])) {
        std::vector<TalentData>& talents = player.unitConquerTalentDictionary[type];
        for (const int id : ids) {
            // The talent is copied into the player, and an id that finds none is skipped.
            if (const TalentData* talent = DataManager::Instance().talentDatabyID(id)) talents.push_back(*talent);
        }
    }
    return player;
}

UnitSkin PlayerSkin::RandomSkin() const {
    // The weights are matched to the skins by position, so lists of different lengths cannot be
    // drawn from.
    if (skin.empty() || skin.size() != probability.size()) return UnitSkin::NONE;
    return skin.at(FunctionCommon::LoadRandomByWeight(probability));
}

PlayerSkin PlayerSkin::FromConfig(const Config& fields) {
    return {fields.Get<std::vector<UnitSkin>>("skin"), fields.Get<std::vector<float>>("probability")};
}

}  // namespace game
