/*
 * Builds the stat lines of the skin screen's unit card. GetInfo pairs each stat's final value with
 * the share that the worn skin gives and the share that the previewed skin would give. Compared
 * turns these into text: a bracketed share for an owned skin, an arrow to a new value for another.
 */
#include "progression/skins/screen/SkinComparison.h"

#include "battle/stats/CharacterData.h"
#include "progression/widgets/StatTexts.h"

namespace game {
namespace {

// One stat, with the share of the worn skin and the share that the previewed one would have in its place.
struct Compared {
    std::string_view nameKey;
    float current;
    float wornShare;
    float previewedShare;
    float better = 1;  // the sign of a change that helps

    std::string Line(bool isUnlocked) const {
        return StatText(nameKey, RoundToInt(current)) + (isUnlocked ? Share() : Change());
    }

    // With better at -1, a worn price share of -10 counts as a help and reads (-10); a share of 0,
    // or one that hurts, adds nothing.
    std::string Share() const {
        return wornShare * better > 0 ? fmt::format(" ({})", Green(fmt::format("{:+}", RoundToInt(wornShare)))) : "";
    }

    std::string Change() const {
        const auto arrowTo = [](float value) { return fmt::format(" > {}", RoundToInt(value)); };
        // Takes the worn share out of the final value and puts the previewed one in: 120 with 20
        // worn and 30 previewed gives 130.
        if (previewedShare * better > 0) return Green(arrowTo(previewedShare + current - wornShare));
        // The previewed skin does not help this stat, so only the loss of the worn share is shown:
        // 120 with 20 worn falls to 100.
        return wornShare * better > 0 ? Red(arrowTo(current - wornShare)) : "";
    }
};

std::string MinionLine(std::string_view nameKey, float value, float skinShare) {
    const std::string share = skinShare > 0 ? fmt::format(" ({})", Green(fmt::format("+{:.1f}", skinShare))) : "";
    return StatText(nameKey, Unrounded(value)) + share;
}

}  // namespace

UnitCard::Lines GetInfo(UnitType type, UnitSkin skin, bool isUnlocked) {
    const Character& unit = CharacterData::Instance().GetData(type);
    const Compared health{"unit_stats_hp", unit.FINALHP(), unit.HpSkin(),
                          Character::SkinBonus(skin, TalentEffect::HP, unit.HpForCalculate())};
    const Compared attack{AttackKey(type), unit.FINALDAMAGE(), unit.DamageSkin(),
                          Character::SkinBonus(skin, TalentEffect::ATK, unit.DamageForCaculate())};
    const Compared price{"unit_stats_price", static_cast<float>(unit.FINALPRICE()), unit.Price_Skin(),
                         Character::SkinBonus(skin, TalentEffect::TRAINCOST, static_cast<float>(unit.price)), -1};
    return {health.Line(isUnlocked), attack.Line(isUnlocked), price.Line(isUnlocked)};
}

UnitCard::Lines GetMinionInfo() {
    const Character& minion = CharacterData::Instance().GetData(UnitType::MINION);
    return {MinionLine("unit_stats_minion_hp", minion.FINALHP(), minion.HpSkin()),
            MinionLine("unit_stats_minion_atk_damage", minion.FINALDAMAGE(), minion.DamageSkin()), ""};
}

}  // namespace game
