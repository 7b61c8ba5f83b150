#pragma once

#include "battle_ui/rewards/GameReward.h"
#include "foundation/popups/SingletonPopup.h"

namespace game {

// Tells what a reward is: its name, picture, amount and description.
class PopupReward : public SingletonPopup<PopupReward> {
public:
    void Show(const GameReward& reward);
    void HandleContentPopup(const GameReward& reward);
};

}  // namespace game
