/*
 * Runs the list of skin cards, the preview of the selected one and the two ways to get it, by
 * payment or by videos. Build makes the cards, a tab change binds them all to the new unit type,
 * and a tap selects one. Selecting, buying and earning the last shard meet in OnItemSelected,
 * which wears an owned skin and then redraws through Refresh. The buttons act on currentType and
 * currentItemSelect, so a tab must have been opened before they are used.
 */
#include "progression/skins/screen/SkinUnitPanel.h"

#include "battle_ui/rewards/GameReward.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/widgets/Showcases.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/player/PlayerData.h"
#include "foundation/sound/SoundManager.h"
#include "online/ads/WatchVideo.h"
#include "progression/skins/SkinData.h"
#include "progression/skins/screen/PopupBuySkin.h"
#include "progression/skins/screen/SkinComparison.h"
#include "progression/skins/screen/SkinUnitItem.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "progression/widgets/StatTexts.h"
#include "progression/widgets/Surroundings.h"
#include "progression/widgets/UnitSelectBar.h"

namespace game {
namespace {

// By then the reward overlay has credited the shard.
constexpr float kShardShownAfterSeconds = 1.8f;

}  // namespace

void SkinUnitPanel::Build(const std::vector<UnitSkin>& lockedList, const SkinPreviewSizes& sizes) {
    sizes_ = sizes;
    for (const SkinProperty& row : SkinData::Instance().SkinPropertyData) {
        SkinUnitItem& item = AddRow<SkinUnitItem>("unitRect", "progression/skins/SkinCard");
        item.GetNode().name = fmt::format("skin{}", EnumName(row.type));
        item.SetItemInfomation(row, std::ranges::count(lockedList, row.type) > 0);
        item.OnTap("", [this, &item] {
            OnItemSelected(item);
            if (item.IsComingSoon()) PopupBuySkin::ComingSoon();
        });
        skinUnitItems.push_back(&item);
    }
    OnTap("buttonBuyUnitSkin", [this] { OnClickBuySkinUnit(); });
    OnTap("buttonSkinVideoReward", [this] {
        // The card is captured at the tap, so the reward goes to it even if another is selected by
        // the time the video ends.
        WatchVideo(*this, AdsLocation::AdForSkin, [this, item = currentItemSelect] { HandleVideoReward(*item); });
    });
}

SkinUnitItem* SkinUnitPanel::ItemOf(UnitSkin skin) const {
    const auto found = std::ranges::find(skinUnitItems, skin, [](SkinUnitItem* item) { return item->Data().type; });
    return found == skinUnitItems.end() ? nullptr : *found;
}

void SkinUnitPanel::OnUnitTabSeleted(UnitType type) {
    currentType = type;
    // Binding can unlock a skin through its shards, so it comes before the redraw below.
    for (SkinUnitItem* item : skinUnitItems) item->Set(type, sizes_.Card(type));

    currentItemSelect = ItemOf(UnitUpgrade::Instance().GetEquipSkinOf(type));
    // Falls back to the card of no skin; if the catalogue has no such row either, the selection
    // stays null and the buttons are hidden.
    if (!currentItemSelect) currentItemSelect = ItemOf(UnitSkin::NONE);
    Refresh();
    if (currentItemSelect) Get<ScrollView>("unitRect").Reveal(currentItemSelect->Get<Widget>(""));
}

void SkinUnitPanel::OnItemSelected(SkinUnitItem& item) {
    currentItemSelect = &item;
    // Worn before Refresh, so that the cards' marks and the tab portraits can show the new skin.
    if (item.IsOwned()) UnitUpgrade::Instance().SetEquipSkin(currentType, item.Data().type);
    Refresh();
}

void SkinUnitPanel::Refresh() {
    for (SkinUnitItem* item : skinUnitItems) item->Refresh(item == currentItemSelect);
    Get<UnitSelectBar>("tabs").RefreshPortraits();
    SetVisible("unitButtons", currentItemSelect != nullptr);
    if (currentItemSelect) UpdateSkinUnitDisplay(*currentItemSelect);
}

void SkinUnitPanel::UpdateSkinUnitDisplay(const SkinUnitItem& item) {
    const SkinProperty& row = item.Data();
    UnitCard& card = Get<UnitCard>("card");
    // An announced skin has its stats worked out as for NONE, while the figure still shows the
    // skin.
    card.ShowUnit(currentType, row.type,
                  GetInfo(currentType, item.IsComingSoon() ? UnitSkin::NONE : row.type, item.IsOwned()));
    card.Get<FigureShowcase>("animUnit").zoom = sizes_.Stage(currentType);
    // The stored level is one below the level shown: 4 reads as level 5.
    card.SetHeading(UnitTitle(currentType, row.type),
                    ToUpper(LevelText(UnitUpgrade::Instance().GetLevel(currentType) + 1)));
    if (currentType == UnitType::MAGE) card.OfferMinionPage(GetMinionInfo());
    SetText("skinEffectText", row.Description());

    const bool forSale = !item.IsOwned() && !item.IsComingSoon();
    SetVisible("unitWorn", item.IsOwned());
    SetVisible("buttonBuyUnitSkin", forSale);
    SetText("buttonBuyUnitSkin", item.PriceText());
    SetVisible("buttonSkinVideoReward", forSale && row.gemUnlock && item.CollectsShards());
    SetSprite("skinShardIcon", SkinData::GetShardIcon(row.type, currentType));
    SetText("skinVideoRewardDisplay", item.ShardProgress());
}

void SkinUnitPanel::OnClickBuySkinUnit() {
    const SkinProperty& row = currentItemSelect->Data();
    PlayerData& wallet = PlayerData::Instance();
    if ((row.gemUnlock ? wallet.Gem() : wallet.Gold()) < row.price) return OfferSkinFunds();

    row.gemUnlock ? wallet.AddGem(-row.price) : wallet.AddGold(-row.price);
    Grant(*currentItemSelect);
    GlobalEventManager::Instance().OnBuySkinComplete(currentType, EnumName(row.type));
}

void SkinUnitPanel::Grant(SkinUnitItem& item) {
    // Unlock has to come first: OnItemSelected puts on only a skin that is already owned.
    SkinData::Instance().Unlock(currentType, item.Data().type, true);
    OnItemSelected(item);
    Get<UnitCard>("card").Celebrate();
    SoundManager::Instance().PlaySfxRewind("ui/upgrade");
}

void SkinUnitPanel::HandleVideoReward(SkinUnitItem& item) {
    // Worked out before the reward is collected, with the coming shard counted in: with 10 needed,
    // 9 already gathered completes the skin.
    const bool completes = item.Shards() >= item.ShardsNeeded() - 1;
    GameReward shard(REWARDTYPE::SKINSHARD, ToInt(item.Data().type), 1);
    shard.ID2 = ToInt(currentType);
    EffectUIManager::Instance().CollectRewards(shard);
    if (completes) return Grant(item);

    const auto showProgress = [this] {
        SoundManager::Instance().PlaySfxRewind("ui/gems");
        // By the end of the delay the player may be on the statue tab, where this list is hidden.
        if (IsVisible("unitRect")) Refresh();
    };
    Delay(kShardShownAfterSeconds, showProgress, Timing::Real);
}

}  // namespace game
