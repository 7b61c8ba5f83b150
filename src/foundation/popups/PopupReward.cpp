/*
 * Turns a reward into two text keys, a picture and an amount, and fills the popup's widgets with
 * them before the popup is shown.
 */
#include "foundation/popups/PopupReward.h"

#include "battle_ui/powerups/PowerupData.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/widgets/RewardTiles.h"
#include "progression/skins/SkinShardData.h"

namespace game {
namespace {

struct Wording {
    std::string nameKey;
    std::string descriptionKey;
};

// Most rewards follow one pattern: "txt_coin" is the name and "txt_coin_desc" the description.
// Known boosters differ: for ID1 = 3 the name is "home_booster_3_name" and the description is the
// bare "home_booster_3".
Wording Described(const std::string& key) {
    return {key, key + "_desc"};
}

Wording WordingOf(const GameReward& reward) {
    switch (reward.TYPE) {
        case REWARDTYPE::GOLD: return Described("txt_coin");
        case REWARDTYPE::GEM: return Described("txt_gem");
        case REWARDTYPE::STAR: return Described("txt_star");
        case REWARDTYPE::TITAN: return Described("txt_titan_shard");
        case REWARDTYPE::BOOSTERRANDOM: return Described("txt_random_booster");
        case REWARDTYPE::BOOSTER:
            // An ID1 without powerup data falls back to the random booster's wording.
            if (!PowerupData::Instance().GetData(reward.ID1)) return Described("txt_random_booster");
            return {fmt::format("home_booster_{0}_name", reward.ID1), fmt::format("home_booster_{0}", reward.ID1)};
        case REWARDTYPE::SKINSHARD: {
            const auto skin = static_cast<UnitSkin>(reward.ID1);
            // A skin that takes no shards is worded as a random shard, "txt_shard_random".
            return Described("txt_shard_" + (SkinShardData::TakesShards(skin) ? ToLower(EnumName(skin)) : "random"));
        }
    }
    return {};
}

}  // namespace

void PopupReward::Show(const GameReward& reward) {
    HandleContentPopup(reward);
    BasePopup::Show();
}

void PopupReward::HandleContentPopup(const GameReward& reward) {
    const Wording wording = WordingOf(reward);
    SetKey("title", wording.nameKey);
    SetKey("tmpContent", wording.descriptionKey);
    SetSprite("thumbnailImage", RewardIcon(reward));
    SetText("tmpNumb", reward.VALUE);
    // An amount of 0 is hidden, so the picture stands without a number.
    SetVisible("tmpNumb", reward.VALUE != 0);
}

}  // namespace game
