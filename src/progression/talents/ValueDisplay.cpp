/*
 * Turns the effects of a talent into short texts and hands them to the unit's card to float.
 * Describe builds each text from a label and a number, and Amount works out that number from the
 * unit's own stats, so the player sees the real gain and not a percentage.
 */
#include "progression/talents/ValueDisplay.h"

#include "battle/stats/CharacterData.h"
#include "foundation/language/GameLanguage.h"
#include "progression/talents/TalentData.h"
#include "progression/widgets/UnitCard.h"

namespace game::ValueDisplay {
namespace {

using enum TalentEffect;

// Most effects are percentages of a stat: 10 for ATK on a damage of 50 gives 5. Effects without a
// case are shown as their plain value.
float Amount(TalentEffect effect, float value, const Character& unit) {
    const Character& minion = CharacterData::Instance().GetData(UnitType::MINION);
    const auto percentOf = [value](auto base) { return value * static_cast<float>(base) / 100; };
    // The statue's talent slots are on the base archer's row, so this type stands for the statue,
    // whose health is kept elsewhere.
    const bool isStatue = unit.type == UnitType::BASE_ARCHER;
    switch (effect) {
        case TRAINCOST: return percentOf(unit.price);
        case HP:
            return isStatue ? percentOf(CharacterData::Instance().Statue().TrueHP()) : percentOf(unit.HpForCalculate());
        case ATK: return percentOf(unit.DamageForCaculate());
        case ATKSPEED: return percentOf(unit.speed_atk);
        case MOVEMENTSPEED: return percentOf(unit.speed);
        // There is no base stat here, so the percentage becomes a fraction: 5 gives 0.05.
        case DAMAGERECEIVED: return percentOf(1);
        case MINIONATK: return percentOf(minion.DamageForCaculate());
        case MINIONATKSPEED: return percentOf(minion.speed_atk);
        case MINIONMOVEMENTSPEED: return static_cast<float>(RoundToInt(percentOf(minion.speed)));
        case MINIONHP: return percentOf(minion.HpForCalculate());
        default: return value;
    }
}

// Effects not named here are printed with two decimals, as small changes in speed would vanish in
// rounding.
bool IsWholeNumber(TalentEffect effect) {
    return effect == TRAINCOST || effect == HP || effect == ATK || effect == MINIONATK || effect == MINIONHP;
}

}  // namespace

std::string Describe(TalentEffect effect, float value, const Character& unit) {
    std::string label = effect == NONE ? "" : " " + Localize("talent_effect_" + ToLower(EnumName(effect)));
    // A value of zero leaves the label without a number, and NONE gives an empty text.
    if (value == 0 || effect == NONE) return label;

    const float amount = Amount(effect, value, unit);
    const std::string number =
        IsWholeNumber(effect) ? std::to_string(RoundToInt(amount)) : fmt::format("{:.2f}", amount);
    // Only the plus needs adding, since a negative number brings its own sign: TRAINCOST at -10 on
    // a price of 150 reads -15.
    return fmt::format("<color=#17FF00>{}{}{}", value > 0 ? "+" : "", number, label);
}

void Show(const TalentData& talent, const Character& unit, UnitCard& card) {
    std::vector<std::string> texts;
    // Unused effects are passed on as empty texts, so the card gets one text for each of the three
    // places.
    for (std::size_t i = 0; i < talent.effect.size(); ++i)
        texts.push_back(Describe(talent.effect[i], talent.value[i], unit));
    card.Float(std::move(texts));
}

}  // namespace game::ValueDisplay
