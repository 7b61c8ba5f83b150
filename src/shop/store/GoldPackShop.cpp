/*
 * Shows one gold bundle with its price in gems and sells it on a tap. Init reads the reward, price
 * and texts from the config entry, and OnBuyClick uses them to pay out or to turn the player down.
 */
#include "shop/store/GoldPackShop.h"

#include "engine/storage/Settings.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "shop/packs/OfferPack.h"
#include "shop/packs/TimedPackPopups.h"

namespace game {

void GoldPackShop::OnCreate() {
    OnTap("btnBuy", [this] { OnBuyClick(); });
}

void GoldPackShop::Init(const Config& entry) {
    reward = GameReward::FromConfig(entry["reward"]);
    entry.Read("gemPrice", gemPrice);
    entry.ReadOptional("eventName", eventName);
    SetSprite("picture", entry.Get<std::string>("picture"));
    // The tag draws the gem icon inside the text, so a price of 80 becomes "80 <sprite index=1>".
    SetText("tvPrice", std::to_string(gemPrice) + " <sprite index=1>");
    SetText("tvValue", reward.VALUE);
}

void GoldPackShop::OnBuyClick() const {
    // Reported before the balance is checked, so a tap that the player cannot afford is counted as
    // well.
    GlobalEventManager::Instance().OnClickTracking(eventName);
    PlayerData& wallet = PlayerData::Instance();
    // A balance equal to the price is enough: 80 gems buy a bundle for 80 and leave 0.
    if (wallet.Gem() >= gemPrice) {
        EffectUIManager::Instance().CollectRewards(reward);
        wallet.AddGem(-gemPrice);
    } else if (!IsPackTaken(PackFlag::STARTER)) {
        // A player short of gems is offered the starter pack as long as it has not been taken, and
        // sees the plain notice only after that.
        PopupLimitedStarterPack::Instance().Show();
    } else {
        EffectUIManager::Instance().SpawnMess(Localize("notice_not_enough_gem"));
    }
}

}  // namespace game
