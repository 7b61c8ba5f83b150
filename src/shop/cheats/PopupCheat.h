#pragma once

#include <limits>
#include <optional>

#include "foundation/popups/SingletonPopup.h"

namespace game {

// The developers' panel: it writes saved progress straight into the records, past the reward overlay, so that any
// point of the game can be reached in a moment. The home screen keeps its button hidden.
class PopupCheat final : public SingletonPopup<PopupCheat> {
public:
    void OnCreate() override;
    void Show();

    // Moves the calendar on by a day: a fresh daily gift, and the weekly calendar advances at its next opening.
    void CheatDay();
    void CheatSpeed();
    void LangEng() { SetLanguageAndReload("EN"); }
    void LangVi() { SetLanguageAndReload("VI"); }
    void ResetPvpPlaytime();

    // The number field's buttons.
    void CheatLevel();
    void CheatCampaignLevel();
    void CheatGem();
    void CheatGold();

private:
    static void SetLanguageAndReload(const std::string& code);

    // The field's whole number from `least` to `most`; otherwise the field says so and there is none. The wallet's
    // buttons take no amount that would leave it below nothing or above what it holds.
    std::optional<int> Input(int least, int most = std::numeric_limits<int>::max());
};

}  // namespace game
