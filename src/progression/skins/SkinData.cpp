/*
 * Keeps the skin catalogue and the record of which unit types own which skin, and finds the
 * pictures for both. On creation the catalogue is read first, then the ownership record; without a
 * record, a starting one is built, older keys are merged in and the result is saved. Later unlocks
 * change the list in memory and reach storage and the backend through Save.
 */
#include "progression/skins/SkinData.h"

#include "engine/storage/Settings.h"
#include "foundation/data/Table.h"
#include "foundation/saving/EnumMap.h"
#include "foundation/saving/Saved.h"
#include "online/backend/Sync.h"
#include "progression/skins/SkinShardData.h"
#include "progression/upgrades/UnitUpgrade.h"

namespace game {
namespace {

constexpr SavedJson kRecord{Sync::SKINUNIT, Sync::SKINUNIT};
constexpr char kMigratedKey[] = "RESAVE";
constexpr char kDefaultAvatar[] = "avatars/player";

std::vector<UnitType> ReadUnitTypes(const Config& list) {
    std::vector<UnitType> types;
    for (const Config& number : list.Items()) types.push_back(ReadEnumNumber<UnitType>(number));
    return types;
}

std::string Portrait(std::string_view folder, UnitType unit, UnitSkin skin) {
    const std::string sprite = fmt::format("{}/{}/{}", folder, EnumName(skin), EnumName(unit));
    // The file is looked up with the Art/ prefix and the .svg ending, but the name is returned
    // without them. For a skin named ICE and a unit named SWORD, the lookup is
    // Art/portraits/ICE/SWORD.svg and the result portraits/ICE/SWORD.
    return World::Current().resources.Find("Art/" + sprite + ".svg") ? sprite : kDefaultAvatar;
}

}  // namespace

Json SkinUnlock::ToJson() const {
    // FromConfig restores a record from the number in "type" and ignores "Name", so renaming an
    // enumerator does no harm to saves, while renumbering one does.
    return {{"Name", EnumName(type)}, {"type", type}, {"unitUnlockedList", unitUnlockedList}};
}

SkinUnlock SkinUnlock::FromConfig(const Config& saved) {
    return {ReadEnumNumber<UnitSkin>(saved["type"]), ReadUnitTypes(saved["unitUnlockedList"])};
}

void SkinData::OnCreate() {
    SkinPropertyData = LoadTable<SkinProperty>("PriceOfSkin");
    Load();
}

const SkinProperty* SkinData::GetSkinProperty(UnitSkin skin) const {
    // The skin's number is used as a row index, so the table's row order must match UnitSkin. A
    // number outside the table gives null, which GetPrice turns into 0 and IsUnlockByGem into
    // false.
    return ToInt(skin) >= 0 && ToInt(skin) < std::ssize(SkinPropertyData) ? &SkinPropertyData[ToInt(skin)] : nullptr;
}

const SkinProperty* SkinData::FindById(UnitSkin skin) const {
    // Searches the Id column instead of trusting the row's position.
    const auto found = std::ranges::find(SkinPropertyData, ToInt(skin), &SkinProperty::Id);
    return found == SkinPropertyData.end() ? nullptr : &*found;
}

int SkinData::GetPrice(UnitSkin skin) const {
    const SkinProperty* row = GetSkinProperty(skin);
    return row ? row->price : 0;
}

bool SkinData::IsUnlockByGem(UnitSkin skin) const {
    const SkinProperty* row = GetSkinProperty(skin);
    return row && row->gemUnlock;
}

bool SkinData::IsUnlock(UnitType unit, UnitSkin skin) const {
    return std::ranges::any_of(skinUnlockData,
                               [&](const SkinUnlock& record) { return record.type == skin && record.Lists(unit); });
}

void SkinData::Unlock(UnitType unit, UnitSkin skin, bool update) {
    const auto record = std::ranges::find(skinUnlockData, skin, &SkinUnlock::type);
    if (record == skinUnlockData.end()) {
        // A skin gets its record with its first owner. Later owners are added to that record once
        // each, so unlocking twice leaves no duplicate.
        skinUnlockData.push_back({skin, {unit}});
    } else if (!record->Lists(unit)) {
        record->unitUnlockedList.push_back(unit);
    }
    if (update) Save();
}

void SkinData::Load() {
    if (auto saved = kRecord.Load<std::vector<SkinUnlock>>()) {
        skinUnlockData = std::move(*saved);
        return;
    }

    // Every trainable type owns NONE from the start.
    skinUnlockData = {{UnitSkin::NONE, {kTrainableTypes.begin(), kTrainableTypes.end()}}};
    if (!The<Settings>().HasKey(kMigratedKey)) {
        // The mark is set before the older keys are read, so they are merged at most once, even if
        // a later Load again finds no record.
        The<Settings>().SetString(kMigratedKey, "TRUE");
        MigrateOlderKeys();
    }
    Save();
}

// Older saves have one key for each skin.
void SkinData::MigrateOlderKeys() {
    for (int number = ToInt(UnitSkin::BRONZE); number <= ToInt(UnitSkin::FIRE); ++number) {
        const auto skin = static_cast<UnitSkin>(number);
        // The older key for LEAF is spelled with TREE, so it is looked up as SKIN_DATA_TREE.
        const std::string key = fmt::format("SKIN_DATA_{}", skin == UnitSkin::LEAF ? "TREE" : EnumName(skin));
        SavedJson{key}.Read([this](const Config& typeSkin) {
            const auto savedSkin = ReadEnumNumber<UnitSkin>(typeSkin["skin"]);
            // Passing false avoids a save and an upload for each unit; Load saves once after the
            // whole merge.
            for (UnitType unit : ReadUnitTypes(typeSkin["unlockedTypes"])) Unlock(unit, savedSkin, false);
        });
    }
}

void SkinData::Save() const {
    Json list = Json::array();
    for (const SkinUnlock& record : skinUnlockData) list.push_back(record.ToJson());
    kRecord.Save(list);
    kRecord.Upload();
}

std::string SkinData::GetPlayerAvatarUnit(UnitType unit) {
    return Portrait("portraits", unit, UnitUpgrade::Instance().GetEquipSkinOf(unit));
}

std::string SkinData::GetEnemyAvatarUnit(UnitType unit, UnitSkin skin) {
    return Portrait("portraits_enemy", unit, skin);
}

std::string SkinData::GetRandomPlayerAvatar() {
    return kDefaultAvatar;
}

std::string SkinData::GetShardIcon(int skinId, int unitId) {
    const auto skin = static_cast<UnitSkin>(skinId);
    const auto unit = static_cast<UnitType>(unitId);
    // Only ids of zero or more are checked, since a negative one stands for a draw still to come.
    if (skinId >= 0 && !SkinShardData::TakesShards(skin)) return "";
    if (unitId >= 0 && std::ranges::count(kTrainableTypes, unit) == 0) return "";
    // A skin still to be drawn gives the same picture whatever the unit. With a known skin and a
    // negative unit, the skin's general shard is used instead.
    if (skinId < 0) return "icons/random_shard";
    const std::string ofSkin = fmt::format("shards/{}", EnumName(skin));
    return unitId < 0 ? ofSkin : fmt::format("{}/{}", ofSkin, EnumName(unit));
}

}  // namespace game
