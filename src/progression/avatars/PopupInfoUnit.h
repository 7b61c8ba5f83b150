#pragma once

#include "foundation/popups/SingletonPopup.h"
#include "progression/avatars/ListedUnit.h"

namespace game {

// A unit of either army as it will look and fight in the coming battle.
class PopupInfoUnit : public SingletonPopup<PopupInfoUnit> {
public:
    void Show(const ListedUnit& unit);
};

}  // namespace game
