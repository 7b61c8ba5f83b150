/*
 * Builds a side's parent nodes once, so that each listed unit type has a node to hang under.
 */
#include "battle/field/UnitManager.h"

#include "battle/army/Formation.h"

namespace game {

void UnitManager::OnCreate() {
    Node& side = GetNode();
    formation = &side.Child<Formation>("Formation");
    Node& other = side.AddChild("OTHER");
    for (const UnitType type : EnumValues<UnitType>()) {
        // This is a range test, so it depends on the order in which UnitType declares its values.
        const bool hasOwnParent = type >= UnitType::BASE_ARCHER && type <= UnitType::MINION;
        parents_[type] = hasOwnParent ? &side.AddChild(std::string(EnumName(type))) : &other;
    }
}

}  // namespace game
