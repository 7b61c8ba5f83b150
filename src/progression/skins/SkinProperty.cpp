/*
 * Reads one catalogue row into a price, a currency and a list of stat effects, and builds the
 * texts that describe them. The constructor does all the parsing; the lookups and both text
 * methods then only read value and talentValue.
 */
#include "progression/skins/SkinProperty.h"

#include <map>

#include "foundation/data/Table.h"
#include "foundation/language/GameLanguage.h"

namespace game {
namespace {

// The number of value_ and effect_ column pairs read from a row, numbered from 0 to 5.
constexpr int kMaxValues = 6;

}  // namespace

SkinProperty::SkinProperty(const Row& row)
    : Name(ToUpper(row.Text("Name"))), type(GetType(row.Text("Name"))), Id(row.Int("Id")) {
    const int coin = row.Int("Coin", 0);
    const int gem = row.Int("Gem", 0);
    // A coin price wins over a gem price. Coin 500 with gem 20 costs 500 gold; coin 0 with gem 20
    // costs 20 gems; with neither, the price is 0 and counts as gold.
    gemUnlock = coin <= 0 && gem > 0;
    price = gemUnlock ? gem : std::max(coin, 0);

    for (int i = 0; i < kMaxValues; ++i) {
        const float amount = row.Float(fmt::format("value_{0}", i), 0);
        // The first zero or absent amount ends the list, so amounts of 5, 0 and 7 keep only the 5.
        if (amount == 0) break;
        value.push_back(amount);
        if (const auto effect = ParseTalentEffect(row.Text(fmt::format("effect_{0}", i))))
            talentValue.push_back(*effect);
    }
}

UnitSkin SkinProperty::GetType(std::string_view name) {
    using enum UnitSkin;
    // Names must match exactly, including case and spaces. Both "Leaf" and "Tree" give LEAF.
    static const std::map<std::string_view, UnitSkin> kSkins{{"Bronze", BRONZE},
                                                             {"Silver", SILVER},
                                                             {"Golden", GOLD},
                                                             {"Stone", STONE},
                                                             {"Bone", BONE},
                                                             {"Diamond", DIAMOND},
                                                             {"Leaf", LEAF},
                                                             {"Tree", LEAF},
                                                             {"Ice", ICE},
                                                             {"Fire", FIRE},
                                                             {"Dragon", DRAGON},
                                                             {"Lost Tribe", LOSTTRIBE},
                                                             {"Chaos Legion", CHAOSLEGION},
                                                             {"Rising Tomb", RISINGTOMB},
                                                             {"Jade Kingdom", JADEKINGDOM},
                                                             {"Golden Army", GOLDENARMY},
                                                             {"Bloodmoon Demon", BLOODMOON},
                                                             {"Cursed Pirates", CURSEDPIRATES}};
    const auto found = kSkins.find(name);
    return found == kSkins.end() ? NONE : found->second;
}

float SkinProperty::ValueOf(TalentEffect effect) const {
    const auto found = std::ranges::find(talentValue, effect);
    return found == talentValue.end() ? 0 : value[found - talentValue.begin()];
}

int SkinProperty::CountOf(TalentEffect effect) const {
    return static_cast<int>(std::ranges::count(talentValue, effect));
}

std::string SkinProperty::Description() const {
    // A placeholder past the last value becomes empty text.
    const auto at = [this](std::size_t i) { return i < value.size() ? fmt::format("{}", value[i]) : ""; };
    return Localize("skin_desc_" + ToLower(EnumName(type)), at(0), at(1), at(2));
}

std::string SkinProperty::GetEffectInfo() const {
    // Here a placeholder past the end repeats the last value instead: with values 5 and 10, at(3)
    // gives 10. The check for an empty list must come first, since size() - 1 would wrap around on
    // zero.
    const auto at = [this](std::size_t i) { return value.empty() ? 0 : value[std::min(i, value.size() - 1)]; };
    return Localize(fmt::format("home_skin_descript_skin_{0}", Id), at(0), at(1), at(2), at(3), at(4), at(5));
}

}  // namespace game
