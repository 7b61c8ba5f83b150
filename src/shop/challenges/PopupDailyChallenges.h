#pragma once

#include "foundation/PlayContext.h"
#include "foundation/popups/SingletonPopup.h"

namespace game {

// The list of daily challenges: daily combat, daily survival and the two PvP modes. Its entries read the day's
// counters when it opens.
class PopupDailyChallenges final : public SingletonPopup<PopupDailyChallenges> {
public:
    void OnCreate() override;

    void Show();
    void OnHomeClick();

    // Starts a challenge without counting the play.
    static void PlayCombat();
    static void PlaySurvival();
};

}  // namespace game
