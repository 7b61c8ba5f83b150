// A level row from a table or a sheet: a bad cell is a ResourceError that names it, never a crash.
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/levels/Level.h"
#include "foundation/data/Table.h"

namespace {

// A sound row; each line of the input takes the place of the next cell.
const game::Row::Cells kSoundRow{
    {"id", "2"},
    {"level_type", "Survival 2"},
    {"time", "300"},
    {"boss_level", "0"},
    {"gold_start", "500"},
    {"player_gold_extra", "100"},
    {"enemy_gold_extra", "0"},
    {"enemy_statue_hp", "1000"},
    {"start_miner", "2"},
    {"level_message", "game_message_level_2"},
    {"win_reward", "gold_700,gem_4,booster_0_1"},
    {"lose_reward", "gold_80"},
    {"player_allow", "0,1"},
    {"enemy_allow", "1_0"},
    {"enemy_max_population", "11"},
    {"enemy_miner_limit", "0"},
    {"enemy_freeze_time", "30"},
    {"reinforcement", "1_0_5"},
    {"enemy_army", "1_0_4"},
    {"hp_call_reinforcement", "0"},
    {"immortal_time", "0"},
    {"map_id", "0"},
    {"ai_type", "4"},
    {"enemy_statue", "0_1"},
    {"wave_number", "3"},
    {"ai_config", "0_0_0_0"},
    {"max_gold_pile", "3"},
    {"enemy_skin", "NONE"},
    {"enemy_skins", "SKULL,NONE"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool isEndless = !text.empty() && text.front() == '!';
    game::Row::Cells cells = kSoundRow;
    for (auto& [column, cell] : cells) {
        if (text.empty()) break;
        const std::size_t end = std::min(text.find('\n'), text.size());
        cell = std::string(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    try {
        const game::Level level(game::Row(std::move(cells)), isEndless);
        (void)level;
    } catch (const engine::ResourceError&) {
        // A clear error about the cell is the right answer to a bad one.
    }
    return 0;
}
