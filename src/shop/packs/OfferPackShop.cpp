#include "shop/packs/OfferPackShop.h"

#include <algorithm>

#include "engine/ui/Widget.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/saving/Saved.h"
#include "foundation/widgets/RewardTiles.h"
#include "shop/packs/PackGrants.h"
#include "shop/store/ShopManager.h"

namespace game {
namespace {

constexpr float kTileSize = 104;

// As large as kTileSize, but small enough that every tile of the pack fits the row of its card.
float TileSizeFor(const engine::Widget& row, std::size_t count) {
    if (count == 0) return kTileSize;
    const float tiles = static_cast<float>(count);
    const float room = row.Size().x - row.gap.x * (tiles - 1);
    return std::min(kTileSize, room / tiles);
}

bool StrengthOfferEnded() {
    const std::optional<DateTime> end = LoadDate("BOUGHT_PACK_1_TIME");
    return end && *end < Now();
}

}  // namespace

void ShowPackContents(const View& view, const OfferPack& pack) {
    view.SetSprite("picture", pack.picture);
    view.SetKey("packTitle", PackNameKey(pack.packName));
    view.SetVisible("rewards", !pack.listReward.empty());
    Node& rewards = view.Child("rewards");
    ShowRewards(rewards, pack.listReward, TileSizeFor(rewards.Get<engine::Widget>(), pack.listReward.size()));
    view.SetVisible("details", !pack.details.empty());
    if (!pack.details.empty()) view.SetKey("details", pack.details);
}

void OfferPackShop::OnCreate() {
    OnTap("btnTake", [this] { OnBuyClick(); });
}

// A card is made when the shop opens, so this is the check that is made as it first shows.
void OfferPackShop::Init(OfferPack shown) {
    pack = std::move(shown);
    ShowPackContents(*this, pack);
    const bool strength = pack.packID == PackId::STRENGTH;
    const ShopManager* shop = ShopManager::Existing();
    const bool endedOnHome = strength && StrengthOfferEnded() && shop && shop->IsShownOnHome();
    if (endedOnHome) GetNode().SetActive(false);
    ResetStat();
}

void OfferPackShop::OnBuyClick() const {
    TakePack(pack);
}

void OfferPackShop::ResetStat() {
    const bool spent = (pack.packID == PackId::STRENGTH && IsPackTaken(PackFlag::STRENGTH)) ||
                       (pack.packID == PackId::STARTER && IsPackTaken(PackFlag::STARTER)) ||
                       (pack.packID == PackId::REMOVE_ADS && IsPackTaken(PackFlag::REMOVE_ADS));
    if (spent) GetNode().SetActive(false);
}

}  // namespace game
