#pragma once

#include "foundation/popups/SingletonPopup.h"

namespace game {

// A card that explains what using a timed power-up twice does.
class PopupX2Booster : public SingletonPopup<PopupX2Booster> {
public:
    void OnCreate() override {
        OnTap("btnUnderstood", [this] { Hide(); });
    }
};

}  // namespace game
