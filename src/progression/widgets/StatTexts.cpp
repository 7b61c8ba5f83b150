/*
 * Builds the localized, coloured and formatted texts that the progression screens put on their
 * labels.
 */
#include "progression/widgets/StatTexts.h"

#include "battle/stats/CharacterData.h"
#include "foundation/language/GameLanguage.h"

namespace game {

std::string StatText(std::string_view nameKey, int value) {
    return StatText(nameKey, std::to_string(value));
}

std::string StatText(std::string_view nameKey, std::string_view value) {
    return fmt::format("{0}: {1}", Localize(nameKey), value);
}

// A miner's attack value is presented as mining speed: the number stays the same and only its name
// changes.
std::string_view AttackKey(UnitType type) {
    return type == UnitType::MINER ? "unit_stats_mining_speed" : "unit_stats_atk_damage";
}

std::string Green(std::string_view text) {
    return fmt::format("<color=#17FF00>{}</color>", text);
}

std::string Red(std::string_view text) {
    return fmt::format("<color=#DE0000>{}</color>", text);
}

// Up to seven significant digits are kept and trailing zeros dropped, so 12.5 stays "12.5" and 12
// prints as "12".
std::string Unrounded(float value) {
    return fmt::format("{:.7g}", value);
}

std::string LevelText(int shownLevel) {
    return fmt::format("{0} {1}", Localize("txt_level"), shownLevel);
}

std::string IncomeText() {
    return StatText("unit_stats_bonus_gold", CharacterData::Instance().Statue().GoldPerSec()) + " " +
           Localize("unit_stats_gold_per_second");
}

std::string UnitTitle(UnitType type, UnitSkin skin) {
    // This depends on the order of UnitSkin: skins up to FIRE have one name for unit and skin
    // together, while later ones are put together from two texts.
    if (skin <= UnitSkin::FIRE) return GameLanguage::LocalizeUnitName(skin, type);
    return Localize("home_" + ToLower(EnumName(type))) + " " + Localize("skin_name_" + ToLower(EnumName(skin)));
}

std::string UpgradePriceText(int gold) {
    return fmt::format("<size=48>{0}</size>\n<size=80>{1} <sprite=0>", Localize("upgrade_title"), gold);
}

}  // namespace game
