#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/levels/Level.h"
#include "foundation/Singleton.h"

namespace game {

// Where the player stands with one trainable unit type.
struct LevelUnlockUnit {
    UnitType unitType = UnitType::MINER;
    UnitSkin unitSkin = UnitSkin::NONE;
    bool wasUnlock = false;
    int levelUnlock = 0;  // the story level that has to be cleared first
    int levelOfUnit = 0;  // filled in only for an opponent's army
};

// The story's level tables, one for each difficulty.
class StoryLevelData : public Singleton<StoryLevelData> {
public:
    static const std::vector<Level>& Levels(STORYMODE mode) { return Instance().levels.at(ToInt(mode)); }

    // Story level `number`, from 1; null when the table has no such row.
    static const Level* Find(int number, STORYMODE mode);

    // The record as of now; none for a type that cannot be trained.
    static std::optional<LevelUnlockUnit> levelUnlockPlayer(UnitType unitType);

    void Configure(const Config& fields) override;
    void OnCreate() override;

private:
    std::vector<std::string> dataList;
    std::array<std::vector<Level>, 3> levels;
};

}  // namespace game
