#pragma once

#include "engine/ui/View.h"
#include "foundation/PlayContext.h"
#include "foundation/Prelude.h"

namespace game {

// One difficulty's tab of the level-confirm popup. A locked tab is faint and takes no taps.
class DifficultBar : public View {
public:
    static constexpr float kLockedAlpha = 0.3f;

    STORYMODE type = STORYMODE::NORMAL;
    bool isSelected = false;
    Action onChosen;  // a tap on a tab that is not selected

    void OnSelect();
    void OnDeselect();
    void SetActive(bool value);

    void OnCreate() override;

private:
    void Select() const;
};

}  // namespace game
