/*
 * Gives the UNITSTART amount from a type's row, and 0 for mages without looking at theirs.
 */
#include "progression/talents/TalentManager.h"

#include "battle/stats/CharacterData.h"

namespace game::TalentManager {

int StartUnits(UnitType type) {
    return type == UnitType::MAGE ? 0 : CharacterData::Instance().GetData(type).TalentAmount(TalentEffect::UNITSTART);
}

}  // namespace game::TalentManager
