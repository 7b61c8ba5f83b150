#pragma once

#include <optional>
#include <string>

#include "battle/BattleTypes.h"
#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// Trains one kind of unit. It shows the price, how many are on the field, and the kind's own order when that differs
// from the army's.
class TrainButton : public View {
public:
    UnitType type = UnitType::MINER;

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void OnClick();
    void UpdateUnitCost(float amount);
    void UpdateUnitNumber(int amount);
    void DisableButton() const { GetNode().SetActive(false); }

    // Shows the button; while it is locked, `label` says why in place of the price.
    void SetLocked(bool locked, std::string label);
    bool IsLocked() const { return locked_; }

private:
    void Train();
    void ShowOwnOrder();
    void ShowAffordable();

    bool locked_ = false;
    std::optional<GlobalOrder> shownOrder_;
    bool shownAffordable_ = true;
    Task bounce_;
};

}  // namespace game
