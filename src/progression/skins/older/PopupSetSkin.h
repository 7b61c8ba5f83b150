#pragma once

#include "foundation/popups/SingletonPopup.h"
#include "units/UnitType.h"

namespace game {

// The earlier skin screen's view of a whole skin set: the six unit types in one skin and what the skin does. It only
// shows the set; the skin offer packs are where a set is taken.
class PopupSetSkin final : public SingletonPopup<PopupSetSkin> {
public:
    void Show(UnitSkin skin);

    UnitSkin unitSkin = UnitSkin::NONE;
};

}  // namespace game
