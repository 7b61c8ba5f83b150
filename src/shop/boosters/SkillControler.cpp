/*
 * Fills the strip of owned power-ups from the table and sorts it by grade. The entries are kept
 * and reused between fills, and a tap on one asks the open shop to scroll to its offer.
 */
#include "shop/boosters/SkillControler.h"

#include <algorithm>

#include "battle_ui/powerups/PowerupData.h"
#include "foundation/data/DataManager.h"
#include "shop/boosters/PackPowerUp.h"
#include "shop/boosters/PowerUpShop.h"

namespace game {

void Skill::OnCreate() {
    OnTap("", [this] { Onclick(); });
}

void Skill::Onclick() const {
    if (PowerUpShop* shop = PowerUpShop::Existing()) shop->SnapTo(idPowerUp);
}

// Every fill gives each entry its row anew, then sorts, so that the order never depends on the fill before.
void SkillControler::CheckDataAndSetUp() {
    const int rows = static_cast<int>(PowerupData::Instance().Powerups.size());
    while (std::ssize(lsSkill) < rows) lsSkill.push_back(&AddRow<Skill>("list", "shop/Skill"));

    for (int position = 0; position < rows; ++position) {
        const Powerup* row = DataManager::Instance().PowerupInList(position);
        Skill& entry = *lsSkill[position];
        entry.idPowerUp = row->id;
        entry.GetNode().name =
            "Skill" + std::to_string(row->id);  // the entries move; their names stay with the power-up
        entry.boosterAmount = row->Amount();
        entry.rank = row->rank;
        entry.SetSprite("thumbnail", row->avatar);
        entry.SetText("tmpAmount", row->Amount());
        entry.SetColor("imageChange", RankColor(row->rank));
        // A power-up with none left is hidden, not removed, so there stays one entry for each row.
        entry.GetNode().SetActive(row->Amount() > 0);
    }
    // Stability keeps table order within a grade: ranks 0, 2, 1, 2 come out as rows 1, 3, 2, 0.
    std::ranges::stable_sort(lsSkill, std::ranges::greater{}, &Skill::rank);
    for (int position = 0; position < std::ssize(lsSkill); ++position)
        lsSkill[position]->GetNode().SetSiblingIndex(position);
    // Must follow the fill, because the test reads which entries are active.
    SetVisible("emptyPower", IsEmptyPowerUp());
}

bool SkillControler::IsEmptyPowerUp() const {
    return std::ranges::none_of(lsSkill, [](const Skill* entry) { return entry->GetNode().IsActive(); });
}

}  // namespace game
