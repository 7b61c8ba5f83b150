/*
 * Shows one unit type or the statue and sells its next level for gold. ShowUnitInfo sets tmpType,
 * which the other methods read, and then fills the card, the price, the pulses and the talents. A
 * purchase pays, raises the level, goes through ShowUnitInfo again so that the new numbers appear,
 * and then reports itself. Stored levels start at 0 and shown ones at 1, so take care which of the
 * two a line works with.
 */
#include "progression/upgrades/UpgradeInfo.h"

#include "battle/stats/CharacterData.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/sound/SoundManager.h"
#include "progression/statues/SkinStatueManager.h"
#include "progression/talents/TalentInfo.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "progression/widgets/StatTexts.h"
#include "progression/widgets/Surroundings.h"
#include "progression/widgets/UnitCard.h"
#include "shop/tasks/AchievementManager.h"

namespace game {
namespace {

constexpr int kGoldPerLevel = 500;
constexpr int kLevelsPerTalentReport = 5;

// " > 132 (+12)": the value at the next level, and the talents' share of the present one.
std::string NextText(float next, float talentBonus) {
    std::string arrow = Green(fmt::format(" > {}", RoundToInt(next)));
    // Without a share from talents the brackets are left out, and the line ends with the next
    // value.
    if (talentBonus <= 0) return arrow;
    return fmt::format("{} ({})", arrow, Green(fmt::format("+{}", RoundToInt(talentBonus))));
}

std::string DamageLine(std::string_view nameKey, const Character& unit) {
    return StatText(nameKey, RoundToInt(unit.FINALDAMAGE())) + NextText(unit.NextUpgradeDamage(), unit.TalentDamage());
}

std::string PriceLine(const Character& unit) {
    const std::string line = StatText("unit_stats_price", unit.FINALPRICE());
    // The bonus is a discount and brings its own minus sign: -20 appears as "(-20)".
    return unit.BonusPrice() < 0 ? fmt::format("{} ({})", line, Green(std::to_string(unit.BonusPrice()))) : line;
}

}  // namespace

void UpgradeInfo::OnCreate() {
    OnTap("btnUpgrade", [this] { Upgrade(); });
}

int UpgradeInfo::ShownLevel() const {
    return UnitUpgrade::Instance().GetLevel(tmpType) + 1;
}

Character& UpgradeInfo::ShownCharacter() const {
    return CharacterData::Instance().GetData(tmpType == UnitType::GOAL ? UnitType::BASE_ARCHER : tmpType);
}

UnitCard& UpgradeInfo::Card() const {
    return Get<UnitCard>("card");
}

// The price follows the shown level before the purchase: 500 at level 1 and 10,000 at level 20.
// The highest one on sale, at level 999,998, is 499,999,000 and still fits an int.
int UpgradeInfo::Price() const {
    return kGoldPerLevel * ShownLevel();
}

void UpgradeInfo::ShowUnitInfo(UnitType type, Cause cause) {
    // This must come before tmpType is set, or the two would never differ. A redraw of the same
    // type after an upgrade leaves the card's Float alone.
    if (type != tmpType) Card().Float({});
    tmpType = type;
    type == UnitType::GOAL ? ShowStatue() : ShowUnit();
    // Hiding the button at the top level keeps the stored level within the range that UnitUpgrade
    // accepts on loading.
    SetVisible("btnUpgrade", ShownLevel() < kMaxShownLevel);
    SetText("btnUpgrade", UpgradePriceText(Price()));
    PulseChanges(cause);
    Get<TalentInfo>("talents").ShowTalentInfo();
}

void UpgradeInfo::ShowUnit() {
    const Character& unit = ShownCharacter();
    Card().ShowUnit(
        tmpType, unit.EquippedSkin(),
        {StatText("unit_stats_hp", RoundToInt(unit.FINALHP())) + NextText(unit.NextUpgradeHP(), unit.TalentHP()),
         DamageLine(AttackKey(tmpType), unit), PriceLine(unit)});
    Card().SetHeading(UnitTitle(tmpType, unit.EquippedSkin()), LevelText(ShownLevel()));
    if (tmpType != UnitType::MAGE) return;

    // The minions get a page on the mage's card because their level is not sold separately:
    // RaiseLevel gives them the mage's.
    const Character& minion = CharacterData::Instance().GetData(UnitType::MINION);
    Card().OfferMinionPage({StatText("unit_stats_minion_hp", Unrounded(minion.FINALHP())) +
                                NextText(minion.NextUpgradeHP(), minion.TalentHP()),
                            DamageLine("unit_stats_minion_atk_damage", minion), ""});
}

void UpgradeInfo::ShowStatue() {
    const Statue& statue = CharacterData::Instance().Statue();
    const SkinStatueBase& skin = SkinStatueManager::Instance().CURRENTSKIN();
    // This share is added to NextHP below, whereas a unit's NextUpgradeHP is shown as it comes.
    const auto bonus = static_cast<float>(statue.BonusHP());
    Card().ShowStatue(
        skin, {StatText("unit_stats_hp", statue.HP()) + NextText(static_cast<float>(statue.NextHP()) + bonus, bonus),
               DamageLine("unit_stats_statue_archer_atk_damage", ShownCharacter()), IncomeText()});
    Card().SetHeading(Localize(skin.statueName), LevelText(ShownLevel()));
}

// A line pulses when a talent has a share in it, and a unit's health and attack also after every upgrade.
void UpgradeInfo::PulseChanges(Cause cause) {
    if (cause == Cause::None) return;
    const Character& unit = ShownCharacter();
    if (tmpType == UnitType::GOAL) {
        if (CharacterData::Instance().Statue().BonusHP() > 0) Card().Pulse(UnitCard::kHealth);
        if (unit.TalentDamage() > 0) Card().Pulse(UnitCard::kAttack);
        return;
    }
    // Shares are rounded as in the texts, so a talent that adds 0.4 shows no gain and causes no
    // pulse.
    if (cause == Cause::Upgrade || RoundToInt(unit.TalentHP()) > 0) Card().Pulse(UnitCard::kHealth);
    if (cause == Cause::Upgrade || RoundToInt(unit.TalentDamage()) > 0) Card().Pulse(UnitCard::kAttack);
    if (cause == Cause::Talent && unit.BonusPrice() < 0) Card().Pulse(UnitCard::kThird);
}

void UpgradeInfo::Upgrade() {
    // The price is kept because Price() rises with the level: a raise from shown level 4 costs
    // 2,000, and afterwards Price() returns 2,500. The report needs the sum that was paid.
    const int price = Price();
    if (PlayerData::Instance().Gold() < price) return OfferGold();

    PlayerData::Instance().AddGold(-price);
    RaiseLevel();
    ShowUnitInfo(tmpType, Cause::Upgrade);
    Card().Celebrate();
    ReportUpgrade(price);
    SoundManager::Instance().PlaySfxRewind("ui/upgrade");
}

void UpgradeInfo::RaiseLevel() {
    UnitUpgrade& store = UnitUpgrade::Instance();
    // This is the new stored level, not the shown one, although the sum looks the same as in
    // ShownLevel.
    const int storedLevel = store.GetLevel(tmpType) + 1;
    if (tmpType == UnitType::GOAL) store.SetStatueLevels(storedLevel);
    ShownCharacter().SetLEVEL(storedLevel);
    if (tmpType == UnitType::MAGE) store.SetLevel(UnitType::MINION, storedLevel);
    // The level is read again after the raise: a stored 19 is shown as 20 and opens slot index 1,
    // the second. Testing for equality matters, since a test for 20 or more would empty the slot
    // again at each later upgrade.
    if (ShownLevel() == kSecondSlotLevel) ShownCharacter().SetTalent(1, kSlotEmpty);
}

void UpgradeInfo::ReportUpgrade(int pricePaid) const {
    const GlobalEventManager& hub = GlobalEventManager::Instance();
    const UnitName name = GlobalEventManager::UnitTypeToUnitName(tmpType);
    // The level has already gone up, so one less is the level that was shown when the player paid.
    hub.OnUnitUpgrade(name, ShownLevel() - 1);
    hub.OnSpendCoin(fmt::format("{}Upgrade", EnumName(name)), pricePaid);
    AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::DAILY_upgrade_unit, true);
    AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::ACHIEVEMENT_upgrade_unit, true);
    // Shown levels 5, 10, 15 and so on are reported.
    if (ShownLevel() % kLevelsPerTalentReport == 0) hub.OnGetTalent(tmpType, ShownLevel());
}

}  // namespace game
