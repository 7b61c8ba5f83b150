/*
 * Builds a unit's base stats from a table row and works out its bonuses. Talents and skins give
 * lists of percents, which the helpers apply to a base value, while technology gives its amount
 * through CharacterData. The FINAL methods add these sources together. Levels, talents and the
 * equipped skin are held by UnitUpgrade under the unit's type, so the setters can be const and
 * each call reads the current state.
 */
#include "battle/stats/Character.h"

#include <cmath>

#include "battle/stats/CharacterData.h"
#include "foundation/GlobalSetting.h"
#include "foundation/data/Table.h"
#include "progression/skins/SkinData.h"
#include "progression/talents/TalentGSheet.h"
#include "progression/upgrades/UnitUpgrade.h"

namespace game {
namespace {

std::vector<float> ReadValues(const Row& row, std::string_view column) {
    std::vector<float> values;
    for (const std::string& piece : Split(row.Text(column), ',')) values.push_back(row.FloatIn(column, piece));
    return values;
}

std::vector<UnitType> ReadTypes(const Row& row, std::string_view column) {
    const std::vector<std::string> pieces = Split(row.Text(column), ',');
    // "none" counts only as the first piece; otherwise each piece has to be a number, which is
    // cast to a UnitType.
    if (pieces.front() == "none") return {};

    std::vector<UnitType> types;
    types.reserve(pieces.size());
    for (const std::string& piece : pieces) types.push_back(static_cast<UnitType>(row.IntIn(column, piece)));
    return types;
}

// The values that the equipped talents give to a stat of `unit`. Minions have no slots: they go by the mage's.
std::vector<float> TalentValues(const Character& unit, TalentEffect effect, bool commonOnly = false) {
    // The training cost is the exception: a minion is asked for its own talents there. For other
    // effects the mage's talents are read, with the effect translated by GetMinionTalentEffect.
    const bool byMage = unit.type == UnitType::MINION && effect != TalentEffect::TRAINCOST;
    const Character& owner = byMage ? CharacterData::Instance().GetData(UnitType::MAGE) : unit;

    std::vector<float> values;
    for (const TalentData* talent : owner.EquippedTalents()) {
        if (commonOnly && talent->type != TalentType::Common) continue;
        for (float value : talent->ValuesOf(byMage ? GetMinionTalentEffect(effect) : effect)) values.push_back(value);
    }
    return values;
}

// Two ways to take percents that round differently. Prices and levelled stats go by the first, speeds by the second.
float HundredthsOf(float base, const std::vector<float>& percents) {
    // Each percent is taken of the same base, so they add up and don't compound: 10 and 5 on a
    // base of 200 give 20 + 10 = 30. An empty list gives 0.
    float sum = 0;
    for (float percent : percents) sum += base / 100 * percent;
    return sum;
}

float PercentsOf(float base, const std::vector<float>& percents) {
    float sum = 0;
    for (float percent : percents) sum += base * percent / 100;
    return sum;
}

// The sign is dropped after adding, not before: -10 and -5 give 0.15, while -10 and 5 give 0.05.
float AsShare(const std::vector<float>& percents) {
    float sum = 0;
    for (float percent : percents) sum += percent;
    return std::abs(sum / 100);
}

std::vector<float> SkinValues(UnitSkin skin, TalentEffect effect) {
    const SkinProperty* row = SkinData::Instance().FindById(skin);
    // The value is repeated as often as the skin counts it, so a value of 5 with a count of 2
    // becomes {5, 5} and can go through the same sums as talents. A skin without a row gives no
    // values and so a bonus of 0.
    return row ? std::vector<float>(row->CountOf(effect), row->ValueOf(effect)) : std::vector<float>();
}

float TechnologyBonus(TechnologyType kind, float base) {
    return CharacterData::Instance().TechnologyPercentOf(kind, base);
}

}  // namespace

// `id` is computed from `type`, so `type` has to be declared before it in the class.
Character::Character(const Row& row)
    : type(static_cast<UnitType>(row.Int("id"))),
      id(ToInt(type)),
      name(row.Text("name")),
      level_unlock(row.Int("level_unlock")),
      atk(row.Float("atk")),
      speed(row.Float("speed")),
      speed_atk(row.Float("speed_atk")),
      delay_atk(row.Float("delay_atk")),
      range(row.Float("range")),
      range_see(row.Float("range_see")),
      heath(static_cast<float>(row.Int("heath"))),
      price(row.Int("price")),
      population(row.Int("population")),
      value_1(ReadValues(row, "value_1")),
      value_2(ReadValues(row, "value_2")),
      value_3(ReadValues(row, "value_3")),
      value_4(ReadValues(row, "value_4")),
      value_5(ReadValues(row, "value_5")),
      value_6(ReadValues(row, "value_6")),
      counterUnit(ReadTypes(row, "unit_counter")),
      advantageUnit(ReadTypes(row, "unit_advantage")) {}

int Character::BASEHP() const {
    return TruncateToInt(heath);
}

bool Character::IsUnlocked() const {
    return GlobalSetting::HighestLevelRequirement(level_unlock);
}

int Character::LEVEL() const {
    return UnitUpgrade::Instance().GetLevel(type);
}

void Character::SetLEVEL(int level) const {
    UnitUpgrade::Instance().SetLevel(type, level);
}

int Character::GetTalent(int slot) const {
    // A slot outside the range reads as locked instead of indexing past the talents.
    return slot >= 0 && slot < kTalentSlots ? UnitUpgrade::Instance().GetTalent(type)[slot] : kSlotLocked;
}

void Character::SetTalent(int slot, int talentId) const {
    UnitUpgrade::Instance().SetTalent(type, slot, talentId);
}

std::vector<const TalentData*> Character::EquippedTalents() const {
    std::vector<const TalentData*> talents;
    for (int talentId : UnitUpgrade::Instance().GetTalent(type)) {
        // An id without talent data is skipped. The result can be shorter than the number of
        // slots, so a position in it is not a slot number.
        if (const TalentData* talent = TalentGSheet::Instance().GetTalentDataByID(talentId)) talents.push_back(talent);
    }
    return talents;
}

UnitSkin Character::EquippedSkin() const {
    return UnitUpgrade::Instance().GetEquipSkinOf(type);
}

int Character::TalentAmount(TalentEffect effect) const {
    int sum = 0;
    // Each value is cut to a whole number before it is added: 1.5 and 1.5 give 2, not 3.
    for (float value : TalentValues(*this, effect)) sum += TruncateToInt(value);
    return sum;
}

float Character::FINALATTACKSPEED() const {
    return speed_atk + BonusATKSpeed() + TechnologyAttackSpeedBonus() + ATKSpeed_Skin();
}

int Character::FINALPRICE() const {
    // Talent and skin amounts are added, so a discount from them has to be negative, while
    // technology is subtracted. A price of 150 with a talent of -10 percent, 5 from technology and
    // no skin bonus comes to 150 - 15 - 5 = 130. The talent part is already rounded by BonusPrice,
    // before the whole is rounded.
    return RoundToInt(static_cast<float>(price + BonusPrice()) - TechnologyPriceBonus() + Price_Skin());
}

float Character::FINALRECIEVEDDAMAGE() const {
    // The three terms are shares, not amounts of damage: a talent of 10 percent adds 0.1.
    return TALENT_RECEIVEDDAMAGE() + ReceivedDamageSkinBonus() + TechnologyReceivedDamageBonus();
}

float Character::TalentDamage() const {
    return HundredthsOf(DamageForCaculate(), TalentValues(*this, TalentEffect::ATK));
}

float Character::TalentHP() const {
    return HundredthsOf(HpForCalculate(), TalentValues(*this, TalentEffect::HP));
}

float Character::BonusMoveSpeed() const {
    return PercentsOf(speed, TalentValues(*this, TalentEffect::MOVEMENTSPEED));
}

float Character::BonusATKSpeed() const {
    return PercentsOf(speed_atk, TalentValues(*this, TalentEffect::ATKSPEED));
}

int Character::BonusPrice() const {
    // Rounded on its own, so this part of the price is a whole number before FINALPRICE adds the
    // rest.
    return RoundToInt(HundredthsOf(static_cast<float>(price), TalentValues(*this, TalentEffect::TRAINCOST)));
}

float Character::TALENT_RECEIVEDDAMAGE() const {
    // Only talents of the Common type count here; the other talent bonuses take every equipped
    // one.
    return AsShare(TalentValues(*this, TalentEffect::DAMAGERECEIVED, /*commonOnly=*/true));
}

float Character::TechnologyDamageBonus() const {
    return TechnologyBonus(TechnologyType::AtkTech, DamageForCaculate());
}

float Character::TechnologyHealthBonus() const {
    return TechnologyBonus(TechnologyType::HpTech, HpForCalculate());
}

float Character::TechnologyAttackSpeedBonus() const {
    return TechnologyBonus(TechnologyType::AtkSpeedTech, speed_atk);
}

float Character::TechnologyPriceBonus() const {
    return TechnologyBonus(TechnologyType::PriceTech, static_cast<float>(price));
}

float Character::TechnologyReceivedDamageBonus() const {
    // A base of 1 makes the result a share, which FINALRECIEVEDDAMAGE can add to those of talents
    // and skin.
    return TechnologyBonus(TechnologyType::ReceivedTech, 1);
}

float Character::ReceivedDamageSkinBonus() const {
    return AsShare(SkinValues(EquippedSkin(), TalentEffect::DAMAGERECEIVED));
}

// The skin is a parameter, so a bonus can be worked out for a skin that isn't equipped.
float Character::SkinBonus(UnitSkin skin, TalentEffect effect, float base) {
    return PercentsOf(base, SkinValues(skin, effect));
}

// The same talents as in TalentDamage, applied to TRUEDAMAGE. A change to how one takes its
// percents belongs in the other too; the same goes for NextTalentHP and TalentHP.
float Character::NextTalentDamage() const {
    return HundredthsOf(TRUEDAMAGE(), TalentValues(*this, TalentEffect::ATK));
}

float Character::NextTalentHP() const {
    return HundredthsOf(TRUEHP(), TalentValues(*this, TalentEffect::HP));
}

// The technology counterpart: TechnologyDamageBonus with TRUEDAMAGE as its base.
float Character::NextTechnologyDamageBonus() const {
    return TechnologyBonus(TechnologyType::AtkTech, TRUEDAMAGE());
}

float Character::NextTechnologyHealthBonus() const {
    return TechnologyBonus(TechnologyType::HpTech, TRUEHP());
}

}  // namespace game
