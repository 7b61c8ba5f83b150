/*
 * Keeps one difficulty toggle on at a time and, on a change of mode, clears the rows and shows a
 * loading notice.
 */
#include "online/older/PopupTotalHornorRank.h"

#include "foundation/language/GameLanguage.h"
#include "foundation/popups/Notices.h"

namespace game {

void PopupTotalHornorRank::InitButtonDifficult() {
    for (const STORYMODE mode : EnumValues<STORYMODE>()) {
        OnToggle(EnumName(mode), [this, mode](bool /*on*/) { Select(mode); });
    }
    Select(hardmode);
}

void PopupTotalHornorRank::Select(STORYMODE mode) {
    for (const STORYMODE each : EnumValues<STORYMODE>()) SetOn(EnumName(each), each == mode);
    // Stops here for the mode already chosen, as in the first call from InitButtonDifficult, once
    // the toggles are set.
    if (std::exchange(hardmode, mode) == mode) return;
    ClearItems();
    PopupLoading::Instance().Show(Localize("please_wait"), Localize("loading_ranking"));
}

}  // namespace game
