#pragma once

#include "foundation/PlayContext.h"
#include "foundation/popups/SingletonPopup.h"

namespace game {

// The older ranking by difficulty. The backend keeps no such boards, so it never has rows.
class PopupTotalHornorRank final : public SingletonPopup<PopupTotalHornorRank> {
public:
    void OnCreate() override { InitButtonDifficult(); }

private:
    void InitButtonDifficult();
    void Select(STORYMODE mode);
    void ClearItems() { ClearRows("itemsParent"); }

    STORYMODE hardmode = STORYMODE::NORMAL;
};

}  // namespace game
