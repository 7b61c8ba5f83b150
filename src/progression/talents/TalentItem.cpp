/*
 * Shows one talent with its state and carries out the tap on its button. InitData stores the
 * talent's id and derives the state from the unit's level, the purchases in TalentUnlock and the
 * equipped talents. Buying is handled here, while equipping and unequipping are passed up to the
 * enclosing TalentInfo. Each of these ends in a redraw that runs InitData again.
 */
#include "progression/talents/TalentItem.h"

#include "battle/stats/Character.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/Notices.h"
#include "foundation/sound/SoundManager.h"
#include "progression/talents/TalentData.h"
#include "progression/talents/TalentGSheet.h"
#include "progression/talents/TalentInfo.h"
#include "progression/talents/TalentUnlock.h"

namespace game {

// The handlers fetch the talent when tapped, so one set of them serves the row whichever talent it
// is showing.
void TalentItem::OnCreate() {
    OnTap("btnBuy", [this] { OnUnlockClick(); });
    OnTap("btnEquip", [this] { Panel().SetMaskEquipOn(Talent()); });
    OnTap("btnUnequip", [this] { Panel().Unequip(Talent()); });
}

const TalentData& TalentItem::Talent() const {
    const TalentData* talent = TalentGSheet::Instance().GetTalentDataByID(talentId_);
    // Id 0, which a row has until InitData runs, ends here too.
    if (!talent) throw std::logic_error(fmt::format("There is no talent {}", talentId_));
    return *talent;
}

TalentInfo& TalentItem::Panel() const {
    return *GetNode().FindAbove<TalentInfo>();
}

void TalentItem::InitData(const TalentData& talent, const Character& unit, const std::string& icon) {
    talentId_ = talent.id;
    // LEVEL counts from zero and unlockLevel from one: a unit with LEVEL 9 is shown as level 10
    // and reaches a talent for level 10.
    const bool reached = unit.LEVEL() + 1 >= talent.unlockLevel;
    const bool bought = TalentUnlock::Instance().IsUnlock(talent.unit, talent.id);
    // Talents are compared by address, so `talent` must be the table's own entry and not a copy.
    const bool equipped = reached && std::ranges::count(unit.EquippedTalents(), &talent) > 0;

    SetSprite("", equipped ? "ui/card_selected" : reached ? "ui/card" : "ui/card_locked");
    SetSprite("iconUnlock", icon);
    SetText("tvName", talent.Title());
    SetText("tvDesc", talent.Description());
    SetText("tvLevelUnlock", fmt::format("{0} {1}", Localize("txt_unlock_at_level"), talent.unlockLevel));
    SetText("btnBuy", fmt::format("{0} <sprite=1>", talent.GemPrice()));

    // The conditions exclude one another, so exactly one of these four is visible. An equipped
    // talent offers only its removal, whatever the purchase record says.
    SetVisible("objLocked", !reached);
    SetVisible("btnBuy", reached && !equipped && !bought);
    SetVisible("btnEquip", reached && !equipped && bought);
    SetVisible("btnUnequip", equipped);
}

void TalentItem::OnUnlockClick() {
    PlayerData& wallet = PlayerData::Instance();
    const TalentData& talent = Talent();
    if (wallet.Gem() < talent.GemPrice()) return ShowNotEnoughGems();

    // The gems are taken only after the balance check above. The purchase does not equip the
    // talent: the redraw merely turns the buy button into the equip button.
    wallet.AddGem(-talent.GemPrice());
    TalentUnlock::Instance().UnlockTalent(talent.unit, talent.id);
    SoundManager::Instance().PlaySfxRewind("ui/unlock");
    Panel().ShowTalentInfo();
}

}  // namespace game
