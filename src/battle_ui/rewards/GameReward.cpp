/*
 * Turns reward texts and saved JSON into GameReward values, and values back into JSON. Parse reads
 * a single token; FromConfig uses it for strings and reads an object field by field, while
 * ParseRewards gives up at the first bad token of a list. ToJson writes the same four fields that
 * FromConfig reads.
 */
#include "battle_ui/rewards/GameReward.h"

#include <nlohmann/json.hpp>

#include "units/UnitType.h"

namespace game {
namespace {

// STAR has no word here, so "star_3" comes out as 3 gold.
REWARDTYPE KindOf(std::string_view word) {
    if (word == "gem") return REWARDTYPE::GEM;
    if (word == "booster") return REWARDTYPE::BOOSTER;
    if (word == "booster-rand") return REWARDTYPE::BOOSTERRANDOM;
    if (word == "titan") return REWARDTYPE::TITAN;
    if (word == "shard") return REWARDTYPE::SKINSHARD;
    return REWARDTYPE::GOLD;
}

// The value of the enumerator with that name in lower case; 0 when there is none.
template <Enum E>
int IdOf(std::string_view word) {
    if (word == "rand") return GameReward::kRandom;
    // A word with a capital letter gives 0 as well, since it differs from its lower-case form.
    return word == ToLower(word) ? ToInt(ParseEnum<E>(ToUpper(word)).value_or(E{})) : 0;
}

}  // namespace

std::optional<GameReward> GameReward::Parse(std::string_view token) {
    const std::vector<std::string> fields = Split(token, '_');
    GameReward reward(KindOf(fields[0]), 0, 0);
    // A bare word, or more than four fields, still gives the kind, with a VALUE of 0.
    if (fields.size() < 2 || fields.size() > 4) return reward;

    const auto value = ParseInt(fields.back());
    // With two or four fields this holds 0, which counts as present. It is empty just when the
    // middle one of three fields is no number.
    const auto id = fields.size() == 3 ? ParseInt(fields[1]) : 0;
    if (!value || !id) return {};
    reward.VALUE = *value;
    reward.ID1 = *id;
    if (fields.size() == 4) {
        reward.ID1 = IdOf<UnitSkin>(fields[1]);
        reward.ID2 = IdOf<UnitType>(fields[2]);
    }
    return reward;
}

GameReward GameReward::FromConfig(const Config& value) {
    if (value.Value().is_string()) {
        const auto reward = Parse(value.As<std::string>());
        if (!reward) value.Fail("expected a reward such as \"gold_500\"");
        return *reward;
    }
    const auto type = EnumFromInt<REWARDTYPE>(value.Get<int>("TYPE"));
    if (!type) value.Fail("there is no such kind of reward");
    GameReward reward(*type, value.Get("ID1", 0), value.Get<int>("VALUE"));
    reward.ID2 = value.Get("ID2", 0);
    return reward;
}

std::optional<RewardList> ParseRewards(std::string_view text) {
    RewardList rewards;
    for (const std::string& token : Split(text, ',')) {
        const auto reward = GameReward::Parse(token);
        if (!reward) return {};
        rewards.push_back(*reward);
    }
    return rewards;
}

Json ToJson(const RewardList& rewards) {
    Json list = Json::array();
    for (const GameReward& reward : rewards) {
        list.push_back({{"TYPE", reward.TYPE}, {"VALUE", reward.VALUE}, {"ID1", reward.ID1}, {"ID2", reward.ID2}});
    }
    return list;
}

}  // namespace game
