#pragma once

#include <vector>

#include "battle_ui/powerups/PowerupName.h"
#include "foundation/SingletonView.h"

namespace game {

class BooterPowerUp;

// The booster bar of the HUD: a button for each power-up that the player owns, filled anew whenever the bar is shown.
class BoosterControler : public SingletonView<BoosterControler> {
public:
    void OnCreate() override;
    void OnEnable() override { CheckDataAndSetUp(); }

    void CheckDataAndSetUp();
    void SetEmptyText() const;
    static bool IsEmptyBooster();

    // The HUD's sign that a timed power-up is running. It goes when the last countdown has ended.
    static void ShowClock(bool shown);
    void CheckListButton() const;

    // Where that power-up's button is on the canvas.
    Vec2 PositionOf(PowerupName name) const;

private:
    bool IsAnyCounting() const;

    std::vector<BooterPowerUp*> lsBoosterPowerUp;  // one for each row of the table
};

}  // namespace game
