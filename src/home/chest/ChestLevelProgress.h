#pragma once

#include "foundation/SingletonView.h"

namespace game {

class BasePopup;

// The star chest on the chapter screen: a bar of the stars collected towards the next chest, and the chest, which
// shakes and opens its popup once ten are in. A star won in the last battle flies in as the screen opens.
class ChestLevelProgress : public SingletonView<ChestLevelProgress> {
public:
    static constexpr float kStarLandsSeconds = 2.667f;
    static constexpr float kBarSeconds = 0.5f;

    // Shows the count as it is saved.
    void CheckValue();

    void OnChestClick();

    void OnCreate() override;
    void OnStart() override;

private:
    void HandleClosePopup(const BasePopup* popup);
    Routine CollectStar();
    void ShowBar(float value);
    void ShowState();

    float maximum_ = 10;
    float value_ = 0;
    Task motion_;
};

}  // namespace game
