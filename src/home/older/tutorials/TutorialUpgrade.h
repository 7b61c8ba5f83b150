#pragma once

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// The upgrade hint of the earlier menus: it reports its lesson and leaves its flags as soon as it is shown, and goes
// at a tap. It needs no battle.
class TutorialUpgrade : public View {
public:
    void OnCreate() override;
    void OnStart() override;
    void HandleOnClick();
};

// The same hint on the landscape screens.
class TutorialUpgradeLanscape : public TutorialUpgrade {};

}  // namespace game
