#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "engine/core/Config.h"
#include "foundation/PlayContext.h"
#include "foundation/Prelude.h"

namespace game {

// The kinds whose levels a row shows, in the order of the upgrade screen's tabs; GOAL is the statue.
inline constexpr std::array kArmyKinds{UnitType::MINER, UnitType::SWORD, UnitType::ARCHER, UnitType::SPEAR,
                                       UnitType::MAGE,  UnitType::GIANT, UnitType::GOAL};

using ArmyLevels = std::array<int, kArmyKinds.size()>;  // shown levels, in the order of kArmyKinds

// One story battle as the campaign played it.
struct BattleRow {
    int level = 0;
    STORYMODE mode = STORYMODE::NORMAL;
    GameResult result = GameResult::NONE;  // NONE when the bot gave up
    double seconds = 0;                    // of game time
    int attempt = 1;                       // at this level and difficulty
    ArmyLevels army{};
};

Json ToJson(const BattleRow& row);
std::string ToText(const BattleRow& row);
std::string HeaderText();

// What a whole run came to: the battles it took until each difficulty's last level fell, and how long the battles of
// the first difficulty lasted.
struct CampaignSummary {
    std::array<std::optional<int>, 3> battlesToClear;  // by STORYMODE, counted from the first battle of the run
    std::optional<double> medianNormalSeconds;
    int wins = 0;
    int battles = 0;
};

// `levels` is the number of story levels a difficulty has.
CampaignSummary Summarise(const std::vector<BattleRow>& rows, int levels);
Json ToJson(const CampaignSummary& summary);
std::string ToText(const CampaignSummary& summary);

}  // namespace game
