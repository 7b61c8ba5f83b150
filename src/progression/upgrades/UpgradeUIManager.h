#pragma once

#include "foundation/popups/SingletonPopup.h"

namespace game {

// The upgrade screen: a tab for each unit type and the statue, with its level on the left and its talents on the right.
class UpgradeUIManager : public SingletonPopup<UpgradeUIManager> {
public:
    void Show();

    // Sends what was bought to the backend as it closes.
    void Hide() override;

    // Redraws the talents if the screen is open: for whoever opens a slot meanwhile.
    static void RefreshTalents();
};

}  // namespace game
