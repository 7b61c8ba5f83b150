#pragma once

#include "home/older/tutorials/OlderTutorial.h"

namespace game {

// The power-up lesson of the earlier landscape screen: at the first blow on the player's army, step panels that end
// in the elite guard's arrival and an attack.
class TutotiaLv2Lanscape : public OlderTutorial {
public:
    static constexpr int kSteps = 5;
    static constexpr float kArrivalSeconds = 2;

    void OnCreate() override;

    void HandleOnClickStep1();
    void HandleOnClickStep2();
    void HandleOnCLickStep3();
    void OnClickStep4();
    void OnClickStep5();

protected:
    void Begin() override;

private:
    void ShowPanel(int step) const;

    Task arrival_;
};

}  // namespace game
