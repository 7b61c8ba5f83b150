#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Prelude.h"

namespace game {

// Saved as the value. TITAN is the shard currency; SKINSHARD is a piece of one unit's skin.
enum class REWARDTYPE { GOLD = 0, GEM = 1, STAR = 2, BOOSTER = 4, TITAN = 5, BOOSTERRANDOM = 6, SKINSHARD = 7 };

// One reward. Whatever hands out rewards hands out a list of these.
struct GameReward {
    static constexpr int kRandom = -1;

    REWARDTYPE TYPE = REWARDTYPE::GOLD;
    int VALUE = 0;
    int ID1 = 0;  // a booster's PowerupName; a skin shard's UnitSkin or kRandom
    int ID2 = 0;  // a skin shard's UnitType or kRandom

    GameReward() = default;
    GameReward(REWARDTYPE type, int id, int value) : TYPE(type), VALUE(value), ID1(id) {}

    static GameReward Gold(int amount) { return {REWARDTYPE::GOLD, 0, amount}; }
    static GameReward Gem(int amount) { return {REWARDTYPE::GEM, 0, amount}; }

    // One token of a reward text: "gold_500", "booster_3_2", "booster-rand_1", "shard_stone_rand_5". An unknown word
    // counts as gold; a number that is none gives nothing.
    static std::optional<GameReward> Parse(std::string_view token);

    // A token, or the saved form {"TYPE":4,"VALUE":1,"ID1":3,"ID2":0}.
    static GameReward FromConfig(const Config& value);

    bool operator==(const GameReward&) const = default;
};

using RewardList = std::vector<GameReward>;

// Tokens joined by ','. Nothing when one of them has a bad number.
std::optional<RewardList> ParseRewards(std::string_view text);

Json ToJson(const RewardList& rewards);

}  // namespace game
