#pragma once

#include "home/older/tutorials/OlderTutorial.h"

namespace game {

// Shows the player that the whole field can be reached at once: a popup in two steps, whose last moves the camera far
// towards the enemy, as the mini-map's slider did.
class TutorialMiniMap : public OlderTutorial {
public:
    static constexpr float kSliderValue = 0.906f;  // of the way from the player's statue to the enemy's

    void OnCreate() override;
    void HandleOkButtonInStep1();
    void Step2();

protected:
    void Begin() override;
};

}  // namespace game
