/*
 * Turns a row of the talent table into a TalentData and derives from it the price and the texts
 * shown to the player. Effects and values stay paired by their place in two arrays of three.
 */
#include "progression/talents/TalentData.h"

#include <map>

#include "foundation/data/Table.h"
#include "foundation/language/GameLanguage.h"

namespace game {
namespace {

constexpr int kLevelsPerPriceStep = 5;
constexpr int kGemsPerPriceStep = 25;

// Case is ignored, and a word that is not in the map, even a misspelt one, puts the talent with
// the statue.
UnitType ParseOwner(std::string_view word) {
    using enum UnitType;
    static const std::map<std::string, UnitType> kOwners{{"miner", MINER},    {"swordman", SWORD}, {"archer", ARCHER},
                                                         {"spearman", SPEAR}, {"mage", MAGE},      {"giant", GIANT}};
    const auto found = kOwners.find(ToLower(word));
    return found == kOwners.end() ? GOAL : found->second;
}

// The last part is the enum's name, not the table's word, so a swordman's talent for level 10
// reads home_talent_10_sword.
std::string TextKey(const TalentData& talent) {
    return fmt::format("home_talent_{0}_{1}", talent.unlockLevel, ToLower(EnumName(talent.unit)));
}

}  // namespace

TalentData::TalentData(const Row& row)
    : id(row.Int("id")),
      unit(ParseOwner(row.Text("unit"))),
      unlockLevel(row.Int("unlockLevel")),
      name(row.Text("name")),
      value{row.Float("value1"), row.Float("value2"), row.Float("value3")},
      desc(row.Text("desc")),
      idea(row.Text("idea")),
      type(ToLower(row.Text("type")) == "special" ? TalentType::Special : TalentType::Common) {
    for (std::size_t i = 0; i < effect.size(); ++i) {
        // An effect that cannot be parsed becomes NONE but keeps its place, so the later effects
        // still match their values.
        effect[i] = ParseTalentEffect(row.Text(fmt::format("effect{0}", i + 1))).value_or(TalentEffect::NONE);
    }
}

// Effects {HP, ATK, HP} with values {5, 2, 3} give {5, 3} for HP, and an effect that is absent
// gives an empty list.
std::vector<float> TalentData::ValuesOf(TalentEffect wanted) const {
    std::vector<float> values;
    for (std::size_t i = 0; i < effect.size(); ++i) {
        if (effect[i] == wanted) values.push_back(value[i]);
    }
    return values;
}

int TalentData::GemPrice() const {
    // The division comes first and drops the remainder: level 12 gives 2 steps and 50 gems, and a
    // level below 5 gives 0.
    return unlockLevel / kLevelsPerPriceStep * kGemsPerPriceStep;
}

std::string TalentData::Title() const {
    return Localize(TextKey(*this) + "_name");
}

std::string TalentData::Description() const {
    return Localize(TextKey(*this), value[0], value[1], value[2]);
}

}  // namespace game
