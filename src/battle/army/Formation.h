#pragma once

#include <vector>

#include "battle/BattleTypes.h"
#include "battle/field/ObjectBase.h"

namespace game {

class UnitBase;

// A side's ranks: an anchor that follows its global order, and behind that a slot for every fighter, in columns of five
// with giants in front and archers at the back. Points are (x, z). Template fields: "isEnemy".
class Formation : public ObjectBase {
public:
    static constexpr float DEFEND_X = 11.5f;
    static constexpr float DEFEND_Z = 5;
    static constexpr float ATTACK_X = 16;
    static constexpr int COLUMN_NUMBER = 5;
    static constexpr float SPACING_X = 0.7f;
    static constexpr float SPACING_Z = 1;
    static constexpr float OFFSET_X = 0.1f;

    void Configure(const Config& fields) override;
    void OnUpdate() override;

    // The members in the order in which they joined. Each leaves when it dies.
    const std::vector<UnitBase*>& unitList() const { return members_; }

    void AddUnit(UnitBase& unit);
    void RemoveUnit(UnitBase& unit);

    // A unit that is no member joins first.
    Vec2 GetPositionInFormation(UnitBase& unit);

    // The slot moved to the other end of the field, for a kind that does not follow the army's retreat.
    Vec2 GetPositionAttack(UnitBase& unit);
    Vec2 GetPositionDefense(UnitBase& unit);

    // The group, counted from the rear; -1 for a kind that keeps no formation.
    static int GetUnitTypeFormationIndex(UnitType type);

private:
    static constexpr int kGroups = 5;

    struct Slot {
        int column;
        int row;
    };

    void RebuildSlots();

    bool isEnemy = false;
    std::vector<UnitBase*> members_;
    std::vector<Slot> formationOffset;
};

}  // namespace game
