#pragma once

#include <vector>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"
#include "progression/talents/TalentIcons.h"

namespace game {

class TalentItem;
class UpgradeInfo;
struct TalentData;

// The part of the upgrade screen that holds the shown type's three talent slots and its ten talents.
class TalentInfo : public View {
public:
    void ShowTalentInfo();
    void ScrollToTop();

    // Darkens the screen until the player has chosen a slot for the talent or has tapped elsewhere.
    void SetMaskEquipOn(const TalentData& talent);
    void Unequip(const TalentData& talent);

    void OnCreate() override;

private:
    UpgradeInfo& Panel() const;
    void SetMaskEquipOff();
    void Equip(const TalentData& talent, int slot);

    std::vector<TalentItem*> listTalentItem;
    TalentIcons listIconTalent;
    Handle<View> mask;
};

}  // namespace game
