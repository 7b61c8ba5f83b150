/*
 * Counts the shards held for each pair of skin and unit type, and keeps the counts in one saved
 * record. Load takes that record or, failing that, builds the whole grid from the older single
 * keys and saves it. Add changes one count, then saves and uploads the record.
 */
#include "progression/skins/SkinShardData.h"

#include "engine/storage/Settings.h"
#include "foundation/player/PlayerData.h"
#include "foundation/saving/EnumMap.h"
#include "foundation/saving/Saved.h"
#include "online/backend/Sync.h"

namespace game {
namespace {

constexpr SavedJson kRecord{Sync::SKINSHARDDATA, Sync::SKINSHARDDATA};
// A count of shards, none to as many as a wallet holds.
constexpr SavedInt kCount{Sync::SKINSHARDDATA, 0, PlayerData::kMaxCurrency};

}  // namespace

Json SkinShardData::SKINSHARD::ToJson() const {
    return {{"data", WriteEnumMap(data)}};
}

SkinShardData::SKINSHARD SkinShardData::SKINSHARD::FromConfig(const Config& saved) {
    SKINSHARD shards{ReadEnumMap<UnitType, int>(saved["data"])};
    // Loaded counts are held to the same range as those that Add produces.
    for (auto& [unit, count] : shards.data) count = kCount.Within(count);
    return shards;
}

int SkinShardData::GetVideoRewardTotalCount(int price) {
    // The lower bounds are exclusive: 600 takes 45, 601 and 900 take 65, 901 and 1200 take 90.
    // Prices above 1200 take 45 again.
    if (price > 600 && price <= 900) return 65;
    if (price > 900 && price <= 1200) return 90;
    return 45;
}

int SkinShardData::GetValue(UnitSkin skinType, UnitType unitType) const {
    const auto skin = skinShardData.find(skinType);
    // Looks up with find, so that asking for an absent pair gives 0 and adds no entry.
    if (skin == skinShardData.end()) return 0;
    const auto count = skin->second.data.find(unitType);
    return count == skin->second.data.end() ? 0 : count->second;
}

void SkinShardData::Add(UnitSkin skinType, UnitType unitType, int addValue) {
    if (!skinShardData.contains(skinType) || std::ranges::count(kTrainableTypes, unitType) == 0) return;
    int& count = skinShardData[skinType].data[unitType];
    // The sum is made in long long, so a large addValue cannot overflow int before the range is
    // applied.
    count = kCount.Within(static_cast<long long>(count) + addValue, "would come to");
    Save(true);
}

void SkinShardData::Load() {
    const auto read = [this](const Config& saved) { skinShardData = ReadEnumMap<UnitSkin, SKINSHARD>(saved); };
    if (!kRecord.Read(read)) InitializeData();
}

// Older saves have one key for each count.
void SkinShardData::InitializeData() {
    for (UnitSkin skin : kShardSkins) {
        for (UnitType unit : kTrainableTypes) {
            const std::string olderKey = fmt::format("COUNT_VIDEO_SKIN_{0}_{1}", EnumName(unit), EnumName(skin));
            // Every pair gets an entry, 0 where no older key exists, so Add accepts all of
            // kShardSkins afterwards.
            skinShardData[skin].data[unit] = SavedInt{olderKey, 0, PlayerData::kMaxCurrency}.Read();
        }
    }
    Save(false);
}

void SkinShardData::Save(bool isUpdate) const {
    kRecord.Save(WriteEnumMap(skinShardData));
    kRecord.Upload(isUpdate);
}

}  // namespace game
