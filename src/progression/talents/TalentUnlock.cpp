/*
 * Keeps the bought talent ids by unit type and writes the whole map out after each purchase.
 */
#include "progression/talents/TalentUnlock.h"

#include "foundation/saving/EnumMap.h"
#include "foundation/saving/Saved.h"
#include "online/backend/Sync.h"

namespace game {
namespace {

constexpr SavedJson kRecord{Sync::TALENTUNLOCK, Sync::TALENTUNLOCK};

}  // namespace

bool TalentUnlock::IsUnlock(UnitType type, int talentId) const {
    // Uses find because indexing would add an empty list for a type with no purchases, which a
    // const method cannot do.
    const auto bought = talentUnlockDict.find(type);
    return bought != talentUnlockDict.end() && std::ranges::count(bought->second, talentId) > 0;
}

void TalentUnlock::UnlockTalent(UnitType type, int talentId) {
    talentUnlockDict[type].push_back(talentId);
    Save();
}

void TalentUnlock::Load() {
    const auto read = [this](const Config& saved) {
        // Replaces the whole map, so nothing held before the load is merged in.
        talentUnlockDict = ReadEnumMap<UnitType, std::vector<int>>(saved);
    };
    if (!kRecord.Read(read)) Save();
}

void TalentUnlock::Save() const {
    kRecord.Save(WriteEnumMap(talentUnlockDict));
    kRecord.Upload();
}

}  // namespace game
