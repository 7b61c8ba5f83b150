#pragma once

#include "battle/BattleTypes.h"
#include "foundation/SingletonView.h"

namespace game {

class UnitBase;

// Opens on a tapped unit, and gives its whole kind an order of its own. A miner can also be sacrificed here.
class PlayerUnitOrderBoardUI : public SingletonView<PlayerUnitOrderBoardUI> {
public:
    void OnCreate() override;

    void Show(UnitBase& tapped);
    void Hide();

private:
    void SetOrder(GlobalOrder order);
    void MinerSuicide();

    UnitType type = UnitType::MINER;
    Handle<UnitBase> unit;
};

}  // namespace game
