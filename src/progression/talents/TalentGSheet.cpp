/*
 * Loads the talents into one list for each trainable type plus a last one for the statue, and
 * finds them by id or by position.
 */
#include "progression/talents/TalentGSheet.h"

#include "foundation/data/Table.h"

namespace game {
namespace {

std::optional<std::size_t> GroupOf(UnitType type) {
    const std::size_t group = std::ranges::find(kTrainableTypes, type) - kTrainableTypes.begin();
    // A type that is not found gives the index just past the trainable types, which is the
    // statue's group. Only GOAL may use it.
    if (group == kTrainableTypes.size() && type != UnitType::GOAL) return {};
    return group;
}

}  // namespace

void TalentGSheet::OnCreate() {
    ForEachRow("TalentData", [this](const Row& row) {
        TalentData talent(row);
        Talents[*GroupOf(talent.unit)].push_back(std::move(talent));
    });
    // Talents with the same unlock level keep their table order.
    for (std::vector<TalentData>& group : Talents) std::ranges::stable_sort(group, {}, &TalentData::unlockLevel);
}

const TalentData* TalentGSheet::GetTalentDataByID(int id) const {
    if (id < 1 || id > kTalentsPerGroup * std::ssize(Talents)) return nullptr;
    // Ids 1 to 10 fall in group 0 and 11 to 20 in group 1. Inside the group the id is searched
    // for, because sorting may have moved it.
    const std::vector<TalentData>& group = Talents[(id - 1) / kTalentsPerGroup];
    const auto found = std::ranges::find(group, id, &TalentData::id);
    return found == group.end() ? nullptr : &*found;
}

const TalentData* TalentGSheet::GetTalentDatabyIndexType(UnitType type, int index) const {
    const auto group = GroupOf(type);
    if (!group || index < 0 || index >= kTalentsPerGroup || index >= std::ssize(Talents[*group])) return nullptr;
    return &Talents[*group][index];
}

}  // namespace game
