#pragma once

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// One power-up on sale in the booster shop, for gems, one at a time.
class PackPowerUp : public View {
public:
    int idPack = -1;
    int rank = 0;

    // From the table row at `position`.
    void Init(int position);

    void HandleClamp() const;
    void HandleSwitchContent() const {}  // the owned list's tap; the button clicks by itself
    void OnSnap() const;
    void Deselect() const;

    void OnCreate() override;
};

// The colour of a power-up's grade: green, purple, orange.
Color RankColor(int rank);

}  // namespace game
