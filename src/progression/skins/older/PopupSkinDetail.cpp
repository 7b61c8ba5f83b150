/*
 * Shows one skin on one unit type and lets a single button buy it or put it on. ShowSkin copies
 * the skin's price and currency from the catalogue into the card, and SetButton derives the button
 * from ownership; Buy and Wear then work from those fields. A tap goes through GetButton, which
 * waits before it chooses between the two. Buying leaves the card open with its button redrawn,
 * while wearing closes it.
 */
#include "progression/skins/older/PopupSkinDetail.h"

#include "engine/anim/Skeleton.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "progression/skins/SkinData.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "progression/widgets/Surroundings.h"
#include "progression/widgets/UnitCard.h"

namespace game {
namespace {

constexpr float kAnswerDelaySeconds = 0.2f;  // the button's press plays out first

// The skins before the elemental ones are bought with gold, and those with gems; each names its spend source.
std::string SpendSource(UnitSkin skin) {
    const int index = ToInt(skin);
    // Gem sources count from 1, so STONE gives value 1 and the skin after it 2; the gold skins
    // below use their own enum value unshifted.
    if (skin >= UnitSkin::STONE && skin <= UnitSkin::FIRE)
        return std::string(EnumName(static_cast<SourceGemSpend>(index - ToInt(UnitSkin::STONE) + 1)));
    if (skin >= UnitSkin::BRONZE && skin <= UnitSkin::GOLD)
        return std::string(EnumName(static_cast<SourceCoinSpend>(index)));
    return std::string(EnumName(SourceCoinSpend::None));
}

SkinName NameOf(UnitSkin skin) {
    // Relies on the enum order: a skin past FIRE is reported as SpecialSkin, and one up to FIRE by
    // its own number.
    return skin <= UnitSkin::FIRE ? static_cast<SkinName>(ToInt(skin)) : SkinName::SpecialSkin;
}

}  // namespace

void PopupSkinDetail::OnCreate() {
    OnTap("button", [this] { GetButton(); });
}

void PopupSkinDetail::Show(UnitType unitType, UnitSkin unitSkin, std::string caller) {
    ShowSkin(unitType, unitSkin, std::move(caller));
    BasePopup::Show();
}

void PopupSkinDetail::ShowSkin(UnitType unitType, UnitSkin unitSkin, std::string caller) {
    type = unitType;
    skin = unitSkin;
    tit = std::move(caller);
    SetPlainText("title", GameLanguage::LocalizeUnitName(skin, type));
    unName = GlobalEventManager::UnitTypeToUnitName(type);
    skName = NameOf(skin);
    srcCoinValue = fmt::format("{}_{}", EnumName(unName), SpendSource(skin));
    PreviewUnit(Get<Skeleton>("preview"), type, skin);

    const SkinData& skins = SkinData::Instance();
    skinPrice = skins.GetPrice(skin);
    isUnlockByGem = skins.IsUnlockByGem(skin);
    const SkinProperty* row = skins.GetSkinProperty(skin);
    SetText("effectText", row ? row->Description() : "");
    SetButton();
}

void PopupSkinDetail::SetButton() {
    // Ownership is the skin store's, so that a skin bought elsewhere reads as owned here too.
    isUnlocked = SkinData::Instance().IsUnlock(type, skin);
    const bool worn = isUnlocked && UnitUpgrade::Instance().IsEquipSkin(type, skin);
    SetVisible("worn", worn);
    SetVisible("button", !worn);
    SetSprite("button", isUnlocked ? "ui/button_green" : "ui/button_gold");
    SetText("button/label",
            isUnlocked ? Localize("skin_wear") : fmt::format("{0} <sprite={1}>", skinPrice, isUnlockByGem ? 1 : 0));
}

void PopupSkinDetail::GetButton() {
    // isUnlocked is read when the delay ends, not at the tap.
    Delay(
        kAnswerDelaySeconds, [this] { isUnlocked ? Wear() : Buy(); }, Timing::Real);
}

void PopupSkinDetail::Wear() {
    UnitUpgrade::Instance().SetEquipSkin(type, skin);
    GlobalEventManager::Instance().UseSkin(unName, skName);
    Log::Info("{} {}", tit, EnumName(skin));
    Hide();
}

void PopupSkinDetail::Buy() {
    PlayerData& wallet = PlayerData::Instance();
    // A balance equal to the price is enough: at a price of 500, 499 brings the currency offer and
    // 500 leaves a balance of 0.
    if ((isUnlockByGem ? wallet.Gem() : wallet.Gold()) < skinPrice) return OfferCurrency(isUnlockByGem);

    const GlobalEventManager& reports = GlobalEventManager::Instance();
    if (isUnlockByGem) {
        wallet.AddGem(-skinPrice);
        reports.OnSpendGem(srcCoinValue, skinPrice);
    } else {
        wallet.AddGold(-skinPrice);
        reports.OnSpendCoin(srcCoinValue, skinPrice);
    }
    SkinData::Instance().Unlock(type, skin, true);
    reports.OnGetSkin(unName, skName);
    // Reads ownership back from SkinData, so the Unlock must come first for the button to offer
    // wearing.
    SetButton();
}

}  // namespace game
