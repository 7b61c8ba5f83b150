#pragma once

#include <string>
#include <string_view>

#include "battle_ui/rewards/GameReward.h"

namespace game {

// The offer packs, as the pack-taken popup names them ("home_shop_" + the name in lower case).
enum class PackName {
    InfinityPack,
    StarterPack,
    FirePack,
    StonePack,
    LeafPack,
    DiamondPack,
    PowerPack,
    SuperPack,
    UltraPack,
    RemoveAds,
    PileOfGems,
    HeapOfGems,
    BucketOfGems,
    BarrelOfGems,
    ChestOfGems,
    CartOfGems,
    PileOfCoin,
    BronzeSkinSet,
    SilverSkinSet,
    GoldenSkinSet,
    StoneSkinSet,
    BoneSkinSet,
    DiamondSkinSet,
    LeafSkinSet,
    IceSkinSet,
    FireSkinSet,
};

// The packs with a grant of their own. Every other pack grants its reward list.
namespace PackId {
inline constexpr char STARTER[] = "starter";
inline constexpr char STRENGTH[] = "strength";
inline constexpr char REMOVE_ADS[] = "remove_ads";
inline constexpr char FIRE[] = "fire_skins";
inline constexpr char STONE[] = "stone_skins";
inline constexpr char LEAF[] = "leaf_skins";
inline constexpr char DIAMOND[] = "diamond_skins";
}  // namespace PackId

// The saved flags that the grants raise from 0 to 1.
namespace PackFlag {
inline constexpr char STRENGTH[] = "BOUGHT_PACK_1";
inline constexpr char STARTER[] = "BOUGHT_PACK_2";
inline constexpr char REMOVE_ADS[] = "BOUGHT_PACK_ADS";
inline constexpr char FIRE[] = "FIRE_PACK";
inline constexpr char STONE[] = "STONE_PACK";
inline constexpr char LEAF[] = "LEAF_PACK";
inline constexpr char DIAMOND[] = "DIAMOND_PACK";
}  // namespace PackFlag

bool IsPackTaken(std::string_view flag);

// One pack on offer. Packs carry no price: one that is taken is granted.
struct OfferPack {
    std::string packID;
    std::string eventName;  // reported as the "location" of a tap, when there is one
    RewardList listReward;
    PackName packName = PackName::PowerPack;
    std::string picture;
    std::string details;  // a text for what the reward list does not show, such as a set of skins

    static OfferPack FromConfig(const Config& fields);
};

// A pack of the table "shop/OfferPacks", by its id. A missing id is an error that names the table.
OfferPack FindPack(std::string_view packID);

// The texts and pictures of a pack's name: "home_shop_starterpack".
std::string PackNameKey(PackName name);

}  // namespace game
