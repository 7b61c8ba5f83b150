/*
 * Keeps the fixed table of technologies and draws the one that gains a level. RandomReward rolls a
 * number, Drawn walks the weights to turn it into a technology, and a roll that lands on one that
 * cannot improve is thrown again. The others therefore keep their chances relative to each other.
 * The progress itself lives in CharacterData.
 */
#include "progression/technology/Research.h"

#include "battle/stats/CharacterData.h"
#include "foundation/language/GameLanguage.h"

namespace game::Research {
namespace {

// In the order of TechnologyType.
constexpr std::array<TechnologyKind, 9> kKinds{{
    {15, 1, "+{}%", "unit_stats_atk_damage", "unit_stats_atk_damage_desc"},
    {15, 1, "+{}%", "unit_stats_hp", "unit_stats_hp_desc"},
    {10, 1, "-{}%", "unit_stats_received_damage", "unit_stats_received_damage_desc"},
    {15, 1, "-{}%", "unit_stats_price", "unit_stats_price_desc"},
    {10, 2, "+{}%", "tech_rewarded_coins", "tech_rewarded_coins_desc"},
    {10, 2, "+{}%", "unit_stats_atk_speed", "unit_stats_atk_speed_desc"},
    {10, 2, "+{}%", "unit_stats_mining_speed", "unit_stats_mining_speed_desc"},
    {10, 2, "+{}", "tech_gold_bag_size", "tech_gold_bag_size_desc"},
    {5, 1, "+{}", "unit_stats_bonus_gold", "tech_bonus_gold_desc"},
}};

bool CanImprove(TechnologyType type) {
    const DataTechnology* record = CharacterData::Instance().DataTechnology(type);
    return record && record->CanImprove();
}

}  // namespace

const TechnologyKind& KindOf(TechnologyType type) {
    return kKinds.at(ToInt(type));
}

std::string Icon(TechnologyType type) {
    return fmt::format("technologies/{}", EnumName(type));
}

std::string Caption(TechnologyType type) {
    const DataTechnology* record = CharacterData::Instance().DataTechnology(type);
    std::string name = Localize(KindOf(type).nameKey);
    if (!record || record->level <= 0) return name;
    return name + "<color=#17FF00> " + Format(KindOf(type).bonusPattern, record->amount);
}

// The weights add up to 100, so each number from 0 to 99 falls into one band. For example, 32
// drops to 17, then 2, then -8, which picks ReceivedTech.
TechnologyType Drawn(int number) {
    for (TechnologyType type : EnumValues<TechnologyType>()) {
        number -= KindOf(type).weight;
        if (number < 0) return type;
    }
    return TechnologyType::BonusGoldTech;
}

bool CanImproveAny() {
    return std::ranges::any_of(EnumValues<TechnologyType>(), CanImprove);
}

std::optional<TechnologyType> RandomReward() {
    if (!CanImproveAny()) return {};

    TechnologyType type;
    // Without the check above, this loop would never end once every technology is at its maximum.
    // It also leaves a type whose record exists, which the dereference below needs.
    do {
        type = Drawn(RandomInt(0, 100));
    } while (!CanImprove(type));

    DataTechnology& record = *CharacterData::Instance().DataTechnology(type);
    record.amount += KindOf(type).amountPerLevel;
    ++record.level;
    CharacterData::Instance().SaveTechnologyData();
    return type;
}

}  // namespace game::Research
