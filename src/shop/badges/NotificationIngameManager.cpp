/*
 * Passes changes of gold, gems and screen on to the badges, and tests whether the wallet covers a
 * skin or an upgrade. The tests are static and read the player, skin and upgrade data directly, so
 * they hold no state here.
 */
#include "shop/badges/NotificationIngameManager.h"

#include <array>

#include "foundation/player/PlayerData.h"
#include "progression/skins/SkinData.h"
#include "progression/upgrades/UnitUpgrade.h"

namespace game {
namespace {

constexpr int kLevelCap = 60;
constexpr int kFirstPrice = 100;
constexpr int kPricePerLevel = 200;

}  // namespace

// The subscriptions end with the manager.
void NotificationIngameManager::OnCreate() {
    PlayerData& player = PlayerData::Instance();
    // The new amount is dropped, since the badges read the wallet themselves.
    player.EvtGoldChange.Subscribe(*this, [this](int) { HandleGoldChange(); });
    player.EvtGemChange.Subscribe(*this, [this](int) { HandleGemChange(); });
    GlobalSetting::Instance().EvtChangeScene.Subscribe(*this, [this](GAMESCREEN) { HandleChangeScene(); });
}

bool NotificationIngameManager::CheckSkinPrice(UnitSkin skin) {
    const SkinData& skins = SkinData::Instance();
    const PlayerData& wallet = PlayerData::Instance();
    return (skins.IsUnlockByGem(skin) ? wallet.Gem() : wallet.Gold()) >= skins.GetPrice(skin);
}

bool NotificationIngameManager::CheckAllSkin() {
    using enum UnitSkin;
    // A skin missing from this list never lights a badge.
    constexpr std::array kSkins{BONE, BRONZE, DIAMOND, FIRE, GOLD, ICE, SILVER, STONE, LEAF};
    return std::ranges::any_of(kSkins, CheckSkinPrice);
}

bool NotificationIngameManager::CheckUnitUpgradePrice(UnitType type) {
    const UnitUpgrade& upgrades = UnitUpgrade::Instance();
    // The statue, GOAL, keeps its level apart from the units.
    const int level = type == UnitType::GOAL ? upgrades.StatueLevels() : upgrades.GetLevel(type);
    if (level + 1 >= kLevelCap) return false;
    // Level -1 needs its own case: the formula would give -100, which any wallet covers. Level 0
    // costs 100 and level 1 costs 300.
    const int price = level == -1 ? kFirstPrice : kPricePerLevel * level + kFirstPrice;
    return PlayerData::Instance().Gold() >= price;
}

bool NotificationIngameManager::CheckAllUnit() {
    using enum UnitType;
    constexpr std::array kTypes{MINER, SWORD, ARCHER, GIANT, MAGE, SPEAR, GOAL};
    return std::ranges::any_of(kTypes, CheckUnitUpgradePrice);
}

}  // namespace game
