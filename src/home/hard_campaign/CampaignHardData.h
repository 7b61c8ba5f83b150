#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/levels/Level.h"
#include "battle/levels/StoryLevelData.h"
#include "foundation/Singleton.h"

namespace game {

// An extra level table in the form of the story tables, kept ready for a harder campaign that no screen plays yet.
// The rows ship as a text resource; while that is missing or empty they are fetched from the authors' spreadsheet and
// left among the resources, so that the next build ships them.
class CampaignHardData : public Singleton<CampaignHardData> {
public:
    static constexpr char kTable[] = "CampaignHardData";

    void Configure(const Config& fields) override;
    void OnCreate() override { ReadLocalData(); }

    // Reads the table again, from the resource or else from the spreadsheet.
    void ReadLocalData();

    // The level at that index, from 0; null outside the table.
    const Level* GetLevel(int id) const;

    // This table's unlock record of that unit type, if it has one.
    std::optional<LevelUnlockUnit> levelUnlockPlayer(UnitType unitType) const;

    const std::vector<Level>& Levels() const { return levels_; }

private:
    std::vector<Level> levels_;
    std::vector<LevelUnlockUnit> levelUnlockUnitsPlayer;
};

}  // namespace game
