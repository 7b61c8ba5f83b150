/*
 * Fills the info popup from a listed unit: it stores the skin, asks for the battle figures, fills
 * the card and the title, and opens the popup last.
 */
#include "progression/avatars/PopupInfoUnit.h"

#include "battle/stats/CharacterData.h"
#include "progression/widgets/StatTexts.h"
#include "progression/widgets/UnitCard.h"

namespace game {

void PopupInfoUnit::Show(const ListedUnit& unit) {
    // This writes to the shared Character, which BattleStats reads next, and the skin stays there
    // after the call.
    CharacterData::Instance().GetData(unit.unitType).unitSkin = unit.unitSkin;
    const ListedUnit::Stats stats = unit.BattleStats();
    const bool isEnemy = unit.avatarType == AvatarType::ENEMY;

    UnitCard& card = Get<UnitCard>("card");
    // Damage is rounded before the cut to an integer: 12.6 damage shows as 13, while 12.6 health
    // shows as 12.
    card.ShowUnit(unit.unitType, unit.unitSkin,
                  {StatText("unit_stats_hp", TruncateToInt(stats.hp)),
                   StatText(AttackKey(unit.unitType), TruncateToInt(std::round(stats.damage))),
                   StatText("unit_stats_price", stats.price)},
                  isEnemy);
    card.SetHeading(UnitTitle(unit.unitType, unit.unitSkin), LevelText(unit.unitLevel));
    SetKey("title", isEnemy ? "unit_info_enemy" : "unit_info_player");
    BasePopup::Show();
}

}  // namespace game
