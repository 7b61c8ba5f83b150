/*
 * Loads the unit table and the statue, and answers what the player's technologies add. The list of
 * technologies starts as the template's, is replaced by the saved one where there is any, and then
 * feeds each lookup, bonus and price here. Configure has to run before OnCreate, because the
 * template's ceilings limit what LoadDataTechnology accepts; without them, saved levels would drop
 * to 0.
 */
#include "battle/stats/CharacterData.h"

#include <nlohmann/json.hpp>

#include "foundation/Const.h"
#include "foundation/data/Table.h"
#include "foundation/saving/Saved.h"
#include "online/account/FacebookLoginManager.h"
#include "progression/technology/Research.h"

namespace game {
namespace {

constexpr SavedJson kTechnologies{Const::TECHNOLOGY};
constexpr double kGoldPerTechnologyLevel = 1000;

}  // namespace

void CharacterData::Configure(const Config& fields) {
    fields.Read("lsDataTechnology", lsDataTechnology);
    // This copy outlives the loading, which overwrites lsDataTechnology with the player's own
    // list.
    technologyKinds_ = lsDataTechnology;
}

int CharacterData::HighestTechnologyLevel(TechnologyType kind) const {
    const auto found = std::ranges::find(technologyKinds_, kind, &game::DataTechnology::technology);
    return found == technologyKinds_.end() ? 0 : found->max;
}

void CharacterData::OnCreate() {
    LoadDataTechnology();
    Characters = LoadTable<Character>("ChacterData");
    // The statue takes its base values from the GOAL row, so the table has to be loaded first.
    statue = game::Statue(GetData(UnitType::GOAL));
    // Writes back what the loading mended, or the template's list if nothing was saved.
    SaveTechnologyData();

    FacebookLoginManager::Instance().facebookLoginReloadData.Subscribe(*this, [this](bool isReloadData) {
        if (isReloadData) LoadDataTechnology();
    });
}

Character& CharacterData::GetBaseStat(int position) {
    return position >= 0 && position < std::ssize(Characters) ? Characters[position] : Blank(position);
}

Character& CharacterData::GetNthOfType(UnitType type, int index) {
    for (Character& row : Characters) {
        // The index counts down on rows of the wanted type alone, since && skips the decrement for
        // others: index 1 passes over the first match and returns the second.
        if (row.type == type && index-- == 0) return row;
    }
    return Blank(ToInt(type));
}

Character& CharacterData::Blank(int position) {
    Log::Error("[DATA] The unit table lacks a row for unit {}", position);
    return blank_;
}

DataTechnology* CharacterData::DataTechnology(TechnologyType kind) {
    const auto found = std::ranges::find(lsDataTechnology, kind, &game::DataTechnology::technology);
    return found == lsDataTechnology.end() ? nullptr : &*found;
}

int CharacterData::TechnologyAmount(TechnologyType kind) {
    const game::DataTechnology* record = DataTechnology(kind);
    return record ? record->amount : 0;
}

float CharacterData::TechnologyPercentOf(TechnologyType kind, float base) {
    // The amount is a percentage: 15 on a base of 200 gives 30.
    return static_cast<float>(TechnologyAmount(kind) * 0.01 * base);
}

int CharacterData::GetGoldForUpgradeTechnology() const {
    double levels = 0;
    for (const game::DataTechnology& record : lsDataTechnology) levels += record.level;
    // The price goes by the levels of all kinds together: levels 2 and 3 make 1000 * (5 + 1) =
    // 6000, and with none the price is 1000.
    return TruncateToInt(kGoldPerTechnologyLevel * (levels + 1));
}

void CharacterData::SaveTechnologyData() const {
    Json list = Json::array();
    for (const game::DataTechnology& record : lsDataTechnology) list.push_back(record.ToJson());
    kTechnologies.Save(list);
}

// A kept technology's bonus follows from its level, which lies within the game's highest for its kind (the template's,
// whatever the record says): a level or a bonus that the game does not give is mended, with a log line, and a kind
// kept twice is taken once.
void CharacterData::LoadDataTechnology() {
    auto saved = kTechnologies.Load<std::vector<game::DataTechnology>>();
    if (!saved || saved->empty()) return;
    std::vector<game::DataTechnology> kept;
    for (game::DataTechnology& record : *saved) {
        if (std::ranges::count(kept, record.technology, &game::DataTechnology::technology) > 0) continue;
        const int highest = HighestTechnologyLevel(record.technology);
        // A kind that the template lacks has a highest level of 0, so it ends at level 0 with
        // amount 0. With a highest of 5 and 2 per level, a saved level 7 becomes 5 and its amount
        // 10.
        const int level = std::clamp(record.level, 0, highest);
        const int amount = level * Research::KindOf(record.technology).amountPerLevel;
        if (level != record.level || amount != record.amount || highest != record.max) {
            Log::Warning(
                "[SAVE] The technology {} was kept at level {} of {} with {}, "
                "and is read as level {} of {} with {}",
                EnumName(record.technology), record.level, record.max, record.amount, level, highest, amount);
        }
        record.level = level;
        record.max = highest;
        record.amount = amount;
        kept.push_back(record);
    }
    lsDataTechnology = std::move(kept);
}

}  // namespace game
