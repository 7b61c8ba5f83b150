#pragma once

#include "home/older/tutorials/OlderTutorial.h"

namespace game {

// The power-up lesson of the earlier battle screen: at the first blow on the player's army, the power-up list, one
// power-up used, and then the counter-attack.
class TutorialBooster : public OlderTutorial {
public:
    static constexpr float kBeforeCounterSeconds = 3;

    int step = 0;

    void OnCreate() override;
    void OnOKClick();

protected:
    void Begin() override;

private:
    void Enter(int entered);

    Task later_;
};

}  // namespace game
