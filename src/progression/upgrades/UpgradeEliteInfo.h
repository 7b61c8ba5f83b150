#pragma once

#include "foundation/popups/SingletonPopup.h"

namespace game {

// A developers' panel that raises the statue's level for free. No screen of the game opens it.
class UpgradeEliteInfo : public SingletonPopup<UpgradeEliteInfo> {
public:
    void ShowEliteInfo();

    void OnCreate() override;

private:
    void RaiseLevel(bool withArchers);
};

}  // namespace game
