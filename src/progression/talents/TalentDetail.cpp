/*
 * Draws one talent slot from the id that the unit's row holds for it. InitData settles whether the
 * slot is locked, and OfferAsChoice builds on that answer, so it must come second.
 */
#include "progression/talents/TalentDetail.h"

#include "battle/stats/Character.h"
#include "foundation/language/GameLanguage.h"
#include "progression/talents/TalentGSheet.h"
#include "progression/talents/TalentIcons.h"
#include "progression/upgrades/UnitUpgrade.h"

namespace game {

void TalentDetail::InitData(const Character& unit, int slot, const TalentIcons& icons) {
    const TalentData* talent = TalentGSheet::Instance().GetTalentDataByID(unit.GetTalent(slot));
    // The lookup gives null for an empty slot as well as a locked one, so the lock needs its own
    // test.
    isLocked = unit.GetTalent(slot) == kSlotLocked;

    SetSprite("iconTalent", talent ? icons.OfTalent(talent->id) : "");
    SetVisible("iconEmpty", !talent && !isLocked);
    SetVisible("iconLock", isLocked);
    SetVisible("iconShop", isLocked && slot == kShopSlot);
    SetVisible("tvLock", isLocked && slot == kLevelSlot);
    SetText("tvLock", fmt::format("{0} {1}", Localize("txt_unlock_at_level"), kSecondSlotLevel));
}

void TalentDetail::OfferAsChoice(Action choose) {
    // The shop icon takes taps of its own on the panel, so it is hidden while a slot is being
    // chosen.
    SetVisible("iconShop", false);
    SetVisible("beckon", !isLocked);
    SetEnabled("", !isLocked);
    OnTap("", std::move(choose));
}

}  // namespace game
