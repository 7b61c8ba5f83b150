#pragma once

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// Sits on a label, which it keeps at the army's power, counting to each new value:
// <Label style="number" sprites="power" component="PowerDisplay"/>
class PowerDisplay : public View {
public:
    void OnCreate() override;

private:
    void UpdatePowerScore();
    void Show(int power) const;

    int currentPower = 0;  // where the running count will end
    Task tween;
};

}  // namespace game
