/*
 * Fills the talent slots and the talent list for whatever type the enclosing UpgradeInfo shows,
 * and handles equipping and unequipping. Equipping takes two steps: SetMaskEquipOn lays a mask
 * with copies of the slots over the popup, and a tap on an open copy calls Equip. Equip and
 * Unequip write to the shown character's slots and then have UpgradeInfo redraw itself. The rows
 * and pictures are made once in OnCreate and used again for each type.
 */
#include "progression/talents/TalentInfo.h"

#include "battle/stats/Character.h"
#include "engine/ui/Widgets.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/popups/BasePopup.h"
#include "foundation/sound/SoundManager.h"
#include "progression/talents/TalentDetail.h"
#include "progression/talents/TalentGSheet.h"
#include "progression/talents/TalentIcons.h"
#include "progression/talents/TalentItem.h"
#include "progression/talents/ValueDisplay.h"
#include "progression/upgrades/UnitUpgrade.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "progression/widgets/Surroundings.h"
#include "progression/widgets/UnitCard.h"

namespace game {
namespace {

TalentDetail& SlotOf(const View& row, int slot) {
    return row.Get<TalentDetail>(fmt::format("slot{}", slot));
}

}  // namespace

void TalentInfo::OnCreate() {
    listIconTalent = TalentIcons::Load();
    for (int i = 0; i < TalentGSheet::kTalentsPerGroup; ++i) {
        listTalentItem.push_back(&AddRow<TalentItem>("scrollTalent", "progression/upgrades/TalentItem"));
    }
    SlotOf(*this, TalentDetail::kShopSlot).OnTap("", [this] {
        // The lock is read at the tap, so a slot opened since the screen was built no longer leads
        // to the shop.
        if (Panel().ShownCharacter().GetTalent(TalentDetail::kShopSlot) == kSlotLocked) OpenShopPacks();
    });
    SlotOf(*this, TalentDetail::kShopSlot).OnTap("iconShop", OfferStrengthPack);
}

// Looked up through the node tree at each call. The view must sit somewhere under an UpgradeInfo,
// as the result is used unchecked.
UpgradeInfo& TalentInfo::Panel() const {
    return *GetNode().FindAbove<UpgradeInfo>();
}

void TalentInfo::ShowTalentInfo() {
    const Character& unit = Panel().ShownCharacter();
    for (int i = 0; i < std::ssize(listTalentItem); ++i) {
        const TalentData* talent = TalentGSheet::Instance().GetTalentDatabyIndexType(Panel().ShownType(), i);
        // A type with fewer than ten talents leaves its last rows hidden, and they come back when
        // a fuller type is shown.
        listTalentItem[i]->SetVisible("", talent != nullptr);
        if (talent) listTalentItem[i]->InitData(*talent, unit, listIconTalent.AtPosition(i));
    }
    // The slots are redrawn along with the list, since both depend on what is equipped.
    for (int slot = 0; slot < kTalentSlots; ++slot) SlotOf(*this, slot).InitData(unit, slot, listIconTalent);
    SetText("tvTalentCount",
            fmt::format("{0}: {1}/3", Localize("upgrade_your_talents"), unit.EquippedTalents().size()));
}

void TalentInfo::ScrollToTop() {
    Get<ScrollView>("scrollTalent").SetPosition(0);
}

// The mask carries its own copies of the slots, which lie exactly over the panel's.
void TalentInfo::SetMaskEquipOn(const TalentData& talent) {
    GlobalEventManager::Instance().OnEquipTalent(Panel().ShownType(), talent.unlockLevel);
    // Clears a mask that is still up, so that two never lie over each other.
    SetMaskEquipOff();
    mask = GetNode().FindAbove<BasePopup>()->AddRow("", "progression/upgrades/EquipMask");
    mask->OnTap("", [this] { SetMaskEquipOff(); });
    mask->SetSprite("chosenIcon", listIconTalent.OfTalent(talent.id));
    mask->SetText("chosenName", talent.Title());
    // The mask hangs from the popup and not from this view, so the position of the slots is
    // carried over in canvas coordinates.
    mask->Get<Widget>("choices").SetCanvasPosition(Get<Widget>("slots").CanvasPosition());

    const Character& unit = Panel().ShownCharacter();
    for (int slot = 0; slot < kTalentSlots; ++slot) {
        TalentDetail& choice = SlotOf(*mask, slot);
        // InitData must run before OfferAsChoice, which reads the lock that it sets.
        choice.InitData(unit, slot, listIconTalent);
        choice.OfferAsChoice([this, &talent, slot] { Equip(talent, slot); });
    }
}

void TalentInfo::SetMaskEquipOff() {
    // The handle is empty before the first mask is made, and SetMaskEquipOn calls this even then.
    if (mask) mask->Destroy();
}

// Writes over whatever the slot held. The slot is set before ShowUnitInfo, so that the redraw
// shows the new talent.
void TalentInfo::Equip(const TalentData& talent, int slot) {
    UpgradeInfo& panel = Panel();
    panel.ShownCharacter().SetTalent(slot, talent.id);
    // Special talents raise no floating texts.
    if (talent.type == TalentType::Common) ValueDisplay::Show(talent, panel.ShownCharacter(), panel.Card());
    panel.ShowUnitInfo(panel.ShownType(), UpgradeInfo::Cause::Talent);
    SoundManager::Instance().PlaySfxRewind("ui/equip");
    // This runs from a tap handler that belongs to the mask, so the mask goes last, when the
    // talent and slot are no longer needed.
    SetMaskEquipOff();
}

void TalentInfo::Unequip(const TalentData& talent) {
    const Character& unit = Panel().ShownCharacter();
    // The talent is known here without its slot, so every slot is compared and each one that holds
    // it is emptied.
    for (int slot = 0; slot < kTalentSlots; ++slot) {
        if (unit.GetTalent(slot) == talent.id) unit.SetTalent(slot, kSlotEmpty);
    }
    Panel().ShowUnitInfo(Panel().ShownType());
}

}  // namespace game
