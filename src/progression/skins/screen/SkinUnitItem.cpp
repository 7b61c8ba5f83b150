/*
 * Draws one skin card and works out its state for the unit type it is bound to. SetItemInfomation
 * fixes the skin, Set binds the unit type, and Refresh then draws the marks, so they run in that
 * order. The card keeps neither ownership nor shards: both are read from their stores at each
 * call, so a Refresh is enough after a change.
 */
#include "progression/skins/screen/SkinUnitItem.h"

#include "engine/anim/Skeleton.h"
#include "engine/ui/widgets/Showcases.h"
#include "progression/skins/SkeletonSkinDatabase.h"
#include "progression/skins/SkinData.h"
#include "progression/skins/SkinShardData.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "progression/widgets/UnitCard.h"

namespace game {

void SkinUnitItem::SetItemInfomation(const SkinProperty& row, bool comingSoon) {
    itemData = row;
    comingSoon_ = comingSoon;
    SetKey("name", "skin_name_" + ToLower(EnumName(row.type)));
    SetText("priceDisplay", fmt::format("<color={}>{}</color>", row.gemUnlock ? "#FA4DFF" : "#FFE52C", PriceText()));
    SetVisible("mask", comingSoon);
}

void SkinUnitItem::Set(UnitType unit, float previewZoom) {
    unitType = unit;
    // Enough shards turn into ownership here, when the card is bound to a type, and at no charge;
    // the skin is not put on.
    if (!IsOwned() && Shards() >= ShardsNeeded()) SkinData::Instance().Unlock(unit, itemData.type, true);

    Get<FigureShowcase>("preview").zoom = previewZoom;
    Skeleton& preview = Get<Skeleton>("preview");
    PreviewUnit(preview, unit, itemData.type);
    if (unit == UnitType::GIANT) {
        // A card shows the skin alone, without the piece that every giant wears over it.
        std::vector<std::string> skins = SkeletonSkinDatabase(nullptr, itemData.type).GetSkinmix(unit);
        // Drops the last entry, so this rests on the order of the list and on its not being empty.
        skins.pop_back();
        preview.SetSkins(skins);
    }
}

void SkinUnitItem::Refresh(bool selected) {
    const bool worn = UnitUpgrade::Instance().IsEquipSkin(unitType, itemData.type);
    SetSprite("", selected ? "ui/card_selected" : "ui/card");
    // A skin that is only announced shows no price, even though it is not owned.
    SetVisible("price", !IsOwned() && !comingSoon_);
    SetVisible("owned", IsOwned() && !worn);
    SetVisible("equipIcon", worn);
    SetVisible("shardValue", CollectsShards());
    if (!CollectsShards()) return;
    SetSprite("shardValue/icon", SkinData::GetShardIcon(itemData.type, unitType));
    SetText("shardValue", ShardProgress());
}

bool SkinUnitItem::IsOwned() const {
    return SkinData::Instance().IsUnlock(unitType, itemData.type);
}

int SkinUnitItem::Shards() const {
    return SkinShardData::Instance().GetValue(itemData.type, unitType);
}

int SkinUnitItem::ShardsNeeded() const {
    return SkinShardData::GetVideoRewardTotalCount(itemData.price);
}

bool SkinUnitItem::CollectsShards() const {
    // Turns false with ownership, which takes the shard counter off the card at the next Refresh.
    return SkinShardData::TakesShards(itemData.type) && !IsOwned();
}

std::string SkinUnitItem::ShardProgress() const {
    return fmt::format("{0}/{1}", Shards(), ShardsNeeded());
}

std::string SkinUnitItem::PriceText() const {
    return fmt::format("{0} <sprite={1}>", itemData.price, itemData.gemUnlock ? 1 : 0);
}

}  // namespace game
