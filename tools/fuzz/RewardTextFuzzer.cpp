// Reward texts come from tables and from the remote settings: a bad one gives nothing, never a crash.
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "battle_ui/rewards/GameReward.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto rewards = game::ParseRewards(text)) (void)game::ToJson(*rewards).dump();
    (void)game::GameReward::Parse(text);
    return 0;
}
