/*
 * Fills one offer of the booster shop from its table row and sells it for gems. Init stores the
 * power-up's id, and a purchase finds the row again by that id, raises the amount, saves, takes
 * the gems, reports the spending and has an open shop redraw its owned strip. A tap outside the
 * buy button selects the entry through the shop.
 */
#include "shop/boosters/PackPowerUp.h"

#include <array>

#include "battle_ui/powerups/PowerupData.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "shop/boosters/PowerUpShop.h"
#include "shop/packs/OfferPack.h"
#include "shop/packs/TimedPackPopups.h"
#include "shop/store/ShopManager.h"

namespace game {
namespace {

// Green (0, 255, 0), purple (166, 65, 196) and orange (255, 171, 52), all opaque.
constexpr Color Rgb(int red, int green, int blue) {
    // Colour channels run from 0 to 1, so 166 becomes about 0.65.
    constexpr float kFull = 255;
    return {static_cast<float>(red) / kFull, static_cast<float>(green) / kFull, static_cast<float>(blue) / kFull, 1};
}
constexpr std::array kRankColors{Rgb(0, 255, 0), Rgb(166, 65, 196), Rgb(255, 171, 52)};
constexpr float kShopAtGems = 0.5f;

// The gem reports name the power-up bought: its id counts on from this source.
constexpr int kFirstPowerupSpend = ToInt(SourceGemSpend::MinerGoldRush);

}  // namespace

Color RankColor(int rank) {
    // Ranks outside the table take the nearest colour: -1 gives green and 7 gives orange.
    return kRankColors[std::clamp(rank, 0, static_cast<int>(kRankColors.size()) - 1)];
}

void PackPowerUp::OnCreate() {
    OnTap("", [this] { OnSnap(); });
    OnTap("btnBuy", [this] { HandleClamp(); });
}

void PackPowerUp::Init(int position) {
    const Powerup* row = DataManager::Instance().PowerupInList(position);
    // For a position without a row the entry keeps its earlier id and look.
    if (!row) return;
    idPack = row->id;
    rank = row->rank;
    SetSprite("thumbnail", row->avatar);
    SetText("tmpPrice", "<sprite index=1>  " + std::to_string(row->price));
    SetColor("imageRank", RankColor(rank));
    SetText("tmpName", row->LocalName());
    SetText("tmpDescription", row->LocalDescription());
    Deselect();
}

void PackPowerUp::HandleClamp() const {
    Powerup* row = DataManager::Instance().Powerup(idPack);
    if (!row) return;
    PlayerData& wallet = PlayerData::Instance();
    if (wallet.Gem() < row->price) {
        // A player short of gems is led to the starter pack first, and to the gem part of the shop
        // once that pack is taken. Either way nothing is bought.
        if (IsPackTaken(PackFlag::STARTER)) return ShopManager::Instance().Show(kShopAtGems);
        return PopupLimitedStarterPack::Instance().Show();
    }
    row->SetAmount(row->Amount() + 1);
    DataManager::Instance().SavePowerUp();
    wallet.AddGem(-row->price);
    // Id 2 gives the second source after MinerGoldRush, so the order of the sources must follow
    // the power-up ids.
    const auto source = static_cast<SourceGemSpend>(kFirstPowerupSpend + idPack);
    GlobalEventManager::Instance().OnSpendGem(EnumName(source), row->price);
    // The shop is only looked up, not created, and may be absent.
    if (PowerUpShop* shop = PowerUpShop::Existing()) shop->RedrawOwned();
    GlobalEventManager::Instance().OnEarnPowerUp(SourceResourceEarn::InBooster, 1, row->name);
}

void PackPowerUp::OnSnap() const {
    if (PowerUpShop* shop = PowerUpShop::Existing()) shop->Select(*this);
}

void PackPowerUp::Deselect() const {
    SetVisible("bgSelect", false);
}

}  // namespace game
