#include "home/hard_campaign/CampaignHardData.h"

#include <algorithm>

#include "foundation/data/Table.h"

namespace game {

void CampaignHardData::Configure(const Config& fields) {
    if (!fields.Has("levelUnlockUnitsPlayer")) return;
    for (const Config& record : fields["levelUnlockUnitsPlayer"].Items()) {
        levelUnlockUnitsPlayer.push_back({.unitType = record.Get<UnitType>("unitType"),
                                          .unitSkin = record.Get("unitSkin", UnitSkin::NONE),
                                          .levelUnlock = record.Get<int>("levelUnlock")});
    }
}

void CampaignHardData::ReadLocalData() {
    // The table loader falls back on the spreadsheet by itself, so an empty answer means that both failed.
    levels_ = LoadTable<Level>(kTable, false);
    for (Level& level : levels_) level.mode = STORYMODE::HARD;
    if (levels_.empty()) {
        Log::Error("CampaignHardData load failed");
    } else {
        Log::Info("Read CampaignHardData success");
    }
}

const Level* CampaignHardData::GetLevel(int id) const {
    if (levels_.empty()) return nullptr;
    if (id < 0 || id >= std::ssize(levels_)) {
        Log::Info("null level");
        return nullptr;
    }
    const Level& level = levels_[id];
    return level.isPlayable ? &level : nullptr;  // a malformed row keeps its place but holds no level
}

std::optional<LevelUnlockUnit> CampaignHardData::levelUnlockPlayer(UnitType unitType) const {
    const auto record = std::ranges::find(levelUnlockUnitsPlayer, unitType, &LevelUnlockUnit::unitType);
    if (record == levelUnlockUnitsPlayer.end()) return {};
    return *record;
}

}  // namespace game
