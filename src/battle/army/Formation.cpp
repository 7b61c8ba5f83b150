/*
 * Gives each member of a side a place to stand, relative to a moving anchor. OnUpdate puts the
 * anchor where the global order wants it, RebuildSlots works out columns and rows whenever the
 * members change, and the position methods turn a slot into field coordinates on request. members_
 * and formationOffset run in parallel, so a change to the members has to be followed by a rebuild.
 */
#include "battle/army/Formation.h"

#include "battle/army/Army.h"
#include "units/base/UnitBase.h"

namespace game {

namespace {

// A column fills from its middle outwards.
constexpr std::array<int, Formation::COLUMN_NUMBER> kRowByArrival{2, 1, 3, 0, 4};
constexpr int kMiddleRow = 2;

constexpr float kShiftToAttack = 35.5f;
constexpr float kShiftToDefense = -27.5f;

}  // namespace

void Formation::Configure(const Config& fields) {
    fields.Read("isEnemy", isEnemy);
}

// A retreat leaves the anchor where it is.
void Formation::OnUpdate() {
    ObjectBase::OnUpdate();
    const GlobalOrder order = Army::Of(isEnemy).globalOrder;
    if (order == GlobalOrder::RETREAT) return;
    // The player's anchor stands at x = -11.5 to defend and at 16 to attack, the enemy's at 11.5
    // and -16.
    SetPosition(SideSign(isEnemy) * (order == GlobalOrder::ATTACK ? -ATTACK_X : DEFEND_X), 0, DEFEND_Z);
}

void Formation::AddUnit(UnitBase& unit) {
    members_.push_back(&unit);
    RebuildSlots();
    unit.SetFormation(this);
}

void Formation::RemoveUnit(UnitBase& unit) {
    std::erase(members_, &unit);
    RebuildSlots();
}

Vec2 Formation::GetPositionInFormation(UnitBase& unit) {
    const auto index = static_cast<std::size_t>(std::ranges::find(members_, &unit) - members_.begin());
    // The index of a stranger equals the old size, which is just where AddUnit's push_back puts
    // it, so the index holds afterwards.
    if (index == members_.size()) AddUnit(unit);
    const Vec2 slot{formationOffset[index].column, formationOffset[index].row};
    // For a player's anchor at (-11.5, 5), column 1 and row 4 give x = -11.5 - (0.7 - 0.4) = -11.8
    // and z = 5 + 2 = 7: higher columns stand further back, and higher rows lean forward.
    return {x + SideSign(isEnemy) * (SPACING_X * slot.x - OFFSET_X * slot.y), z + SPACING_Z * (slot.y - kMiddleRow)};
}

Vec2 Formation::GetPositionAttack(UnitBase& unit) {
    return GetPositionInFormation(unit) + Vec2{x < 0 ? kShiftToAttack : 0, 0};
}

Vec2 Formation::GetPositionDefense(UnitBase& unit) {
    // From the player's attacking anchor the shift leads back to the defending one: 16 - 27.5 =
    // -11.5.
    return GetPositionInFormation(unit) + Vec2{x > 0 ? kShiftToDefense : 0, 0};
}

int Formation::GetUnitTypeFormationIndex(UnitType type) {
    switch (type) {
        case UnitType::ARCHER: return 0;
        case UnitType::MAGE: return 1;
        case UnitType::SWORD:
        case UnitType::MINION: return 2;
        case UnitType::SPEAR: return 3;
        case UnitType::GIANT: return 4;
        default: return -1;
    }
}

// The groups are counted from the members each time, so removing a stranger leaves no gap. A kind without a group
// that asks for a slot all the same stands with the rearmost.
void Formation::RebuildSlots() {
    const auto groupOf = [](const UnitBase* unit) { return std::max(GetUnitTypeFormationIndex(unit->type), 0); };

    std::array<int, kGroups> formationTypeCount{};
    for (const UnitBase* unit : members_) ++formationTypeCount[groupOf(unit)];

    std::array<int, kGroups> firstColumn{};
    for (int group = kGroups - 1; group > 0; --group) {
        // The division rounds up, and an empty group takes no column: one giant fills column 0,
        // seven spears take columns 1 and 2, and the next group starts at 3.
        firstColumn[group - 1] = firstColumn[group] + (formationTypeCount[group] + COLUMN_NUMBER - 1) / COLUMN_NUMBER;
    }

    std::array<int, kGroups> placed{};
    formationOffset.clear();
    for (const UnitBase* unit : members_) {
        const int group = groupOf(unit);
        const int arrival = placed[group]++;
        formationOffset.push_back(
            {firstColumn[group] + arrival / COLUMN_NUMBER, kRowByArrival[arrival % COLUMN_NUMBER]});
    }
}

}  // namespace game
